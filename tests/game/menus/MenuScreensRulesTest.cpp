// The rules of the menu's screens on a menu loaded in a fresh game: the booster slots, the
// name change and its price, the avatar choice, the rating prompt's answers, map paging, and a
// profile naming an unknown hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/data/CharacterData.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/SettingData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/StaminaManager.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/BeforePlayManager.h"
#include "game/menus/ChampionsSelect.h"
#include "game/menus/MainPanel.h"
#include "game/menus/PlayerName.h"
#include "game/menus/SelectLevelManager.h"
#include "game/menus/StartGameScene.h"
#include "game/menus/UIRateUS.h"
#include "game/shell/CacheScene.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Manager.h"
#include "game/shell/SceneName.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/Taps.h"

namespace {

// Runs the real Menu scene and presses its buttons or calls its components, then reads the result
// from stored data, the panels' active state or the loaded scenes. Most tests first write
// preferences or global flags and then open the menu, since the scene takes them up as it loads.
// The fixture's helpers build on one another: OpenBeforePlay needs OpenMenu, and Slot needs the
// panel that OpenBeforePlay brings up. Frames and Seconds between steps let loads, moves and
// delayed actions finish. The typed name rules at the end need no scene and call the function
// directly.
class MenuRulesTest : public game::testing::EconomyTest {
 protected:
  void OpenMenu() {
    // Both marks have to be stored before LoadScene below, so that the menu already finds them
    // while it comes up.
    rf::Prefs::SetInt("bCompleteFight", 1);
    rf::Prefs::SetInt("StartGame", 1);
    // Called only for its effect: the instance exists before the scene starts to load.
    game::Manager::Instance();
    rf::SceneManager::LoadScene("Menu");
    Frames(3);
    // A fatal assertion is allowed only in a function that returns void, which is why this helper
    // hands nothing back.
    ASSERT_TRUE(game::MainPanel::instance);
  }
  // Searches the roots of each loaded scene and then what hangs below them, and returns the first
  // match or null. Objects already marked for destruction are passed over, because they can still
  // be in the tree until they are removed.
  static rf::Object* Find(const char* name) {
    for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
      for (const auto& root : scene->Roots()) {
        if (root->Name() == name && !root->IsPendingDestroy()) return root.get();
        if (rf::Object* found = root->FindDescendant(name); found && !found->IsPendingDestroy()) return found;
      }
    }
    return nullptr;
  }
  // Slot("ATK") looks for the object BoosterATK; null comes back both when the object is absent
  // and when it lacks the component.
  static game::BeforeUP* Slot(const char* stat) {
    rf::Object* o = Find((std::string("Booster") + stat).c_str());
    return o ? o->GetComponent<game::BeforeUP>() : nullptr;
  }
  void OpenBeforePlay(int level) {
    OpenMenu();
    game::MainPanel::instance->ShowSelectLevel();
    Frames(2);
    game::SelectLevelManager::instance->ClickLevel(level);
    Frames(2);
  }
};

TEST_F(MenuRulesTest, AnEmptyBoosterShowsPlusAndItsUseRefillsItByVideoWhenGemsAreShort) {
  // Set before the panel opens, because whether a video is available decides which face the empty
  // slot shows.
  game::LaunchOptions::ads = "complete";
  OpenBeforePlay(1);
  game::BeforeUP* slot = Slot("ATK");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->txtNum->text, "+");
  EXPECT_TRUE(slot->rectVideo->ActiveSelf()) << "no gems: the video face";
  EXPECT_FALSE(slot->rectGem->ActiveSelf());
  // One use does one thing only. With a stock of 0 it refills to 1 and leaves the booster unarmed;
  // the next use arms it and takes the stock back to 0.
  slot->ClickUse();
  EXPECT_EQ(game::BoosterStock(game::UPGRADE_TYPE::ATK), 1) << "refilled, not armed";
  EXPECT_FALSE(game::GameData::GetBeforeUP(game::UPGRADE_TYPE::ATK));
  slot->ClickUse();
  // The arming is read after a short wait, unlike the refill above, which is checked at once.
  Seconds(0.3);
  EXPECT_TRUE(game::GameData::GetBeforeUP(game::UPGRADE_TYPE::ATK));
  EXPECT_EQ(game::BoosterStock(game::UPGRADE_TYPE::ATK), 0);
  EXPECT_TRUE(slot->rectActive->ActiveSelf());
  slot->ClickUse();  // armed: a second arming does nothing
  EXPECT_EQ(game::BoosterStock(game::UPGRADE_TYPE::ATK), 0);
}

TEST_F(MenuRulesTest, WithoutGemsOrVideosTheRefillIsBlockedAndGemsPayForOneUnit) {
  game::LaunchOptions::ads = "unavailable";
  OpenBeforePlay(1);
  game::BeforeUP* slot = Slot("DEF");
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(slot->rectBlock->ActiveSelf());
  EXPECT_FALSE(slot->btnClick->interactable);
  // With gems and no video the gem face shows: one unit for its price.
  rf::Prefs::SetInt("GEM", 25);
  // The manager's held amount is cleared so that the balance comes from the stored 25; the last
  // check of this test counts down from that number.
  game::CoinManager::Instance()->gem = 0;
  // Makes the slot choose its face again for the new balance, since the panel was opened while
  // there were no gems.
  slot->OnShow();
  EXPECT_TRUE(slot->rectGem->ActiveSelf());
  slot->Click();
  EXPECT_EQ(game::BoosterStock(game::UPGRADE_TYPE::DEF), 1);
  EXPECT_EQ(game::CoinManager::Instance()->Gem(), 25 - slot->priceGem);
}

TEST_F(MenuRulesTest, TheFightButtonWithFourStaminaStartsNoBattle) {
  OpenBeforePlay(1);
  game::GameData::SetStamina(4);
  // The live manager holds its own copy of the stamina, so both are set to 4; otherwise the fight
  // could be judged by the older amount.
  if (game::StaminaManager* stamina = game::StaminaManager::Instance()) stamina->currentStamina = 4;
  ASSERT_TRUE(rf::Ui::ClickButton("btnFight"));
  // Gives a wrongly requested scene the frames it would need to become active before the check.
  Frames(5);
  EXPECT_EQ(rf::SceneManager::ActiveScene()->Name(), "Menu");
  // Still in the menu is not enough: no scene may have been asked for either.
  EXPECT_EQ(game::CacheScene::indexScene, game::CacheScene::kNoSceneRequested);
}

TEST_F(MenuRulesTest, ChangingTheNameCostsFiveThousandGoldAndFailsWithLess) {
  OpenMenu();
  // One gold below the price, so the refusal is tested right at its edge; 5000 below is the
  // smallest sum that pays.
  rf::Prefs::SetInt("COIN", 4999);
  game::CoinManager::Instance()->_coin = 0;
  // Selects what the StartGame scene is opened for, so it has to be set before the load on the
  // next line.
  game::CacheScene::TypeStart = game::StartTypeSetup::Infor;
  // Additive, so the menu stays loaded underneath.
  rf::SceneManager::LoadScene("StartGame", rf::LoadMode::Additive);
  Seconds(1.5);
  ASSERT_TRUE(rf::Ui::ClickButton("btnShowChangeName"));
  Seconds(0.5);
  auto* field = Find("inputName")->GetComponent<rf::InputField>();
  field->SetText("Zed");
  // The click itself succeeds even without enough gold: the refusal lies in the handler and not in
  // a disabled button.
  ASSERT_TRUE(rf::Ui::ClickButton("btnChangeName"));
  EXPECT_EQ(game::SettingData::PlayerName(), "UserGuest");
  rf::Prefs::SetInt("COIN", 5000);
  game::CoinManager::Instance()->_coin = 0;
  // Nothing is typed again, so this also proves that a refused change leaves the text in the
  // field.
  ASSERT_TRUE(rf::Ui::ClickButton("btnChangeName"));
  EXPECT_EQ(game::SettingData::PlayerName(), "Zed");
  // 5000 held less the 5000 price leaves exactly 0.
  EXPECT_EQ(game::CoinManager::Instance()->coin(), 0);
}

TEST_F(MenuRulesTest, OnlyOwnedHeroesCanBeTheAvatarAndTheCurrentOneIsNotClickable) {
  OpenMenu();
  game::CacheScene::TypeStart = game::StartTypeSetup::Infor;
  rf::SceneManager::LoadScene("StartGame", rf::LoadMode::Additive);
  Seconds(1.5);
  ASSERT_TRUE(rf::Ui::ClickButton("btnShowAvatar"));
  Seconds(0.5);
  std::vector<int> order = game::UIAvatarSelect::Order();
  EXPECT_EQ(order.front(), 1) << "the owned hero first";
  EXPECT_FALSE(rf::Ui::FindButton("btnAvatar1")->interactable) << "the current avatar";
  // A hero that is not owned is refused by the button itself, so the click reports false and the
  // stored avatar stays at 1.
  EXPECT_FALSE(rf::Ui::ClickButton("btnAvatar2")) << "C2 is not owned";
  EXPECT_EQ(game::GameData::IndexAvatar(), 1);
}

TEST_F(MenuRulesTest, ThreeStarsAreCountedAndFourAlsoOpenTheStorePage) {
  std::vector<std::string> events;
  // Declared after the vector its callback refers to, so it is destroyed first.
  rf::Connection observer =
      rf::Analytics::AddObserver([&events](std::string_view name) { events.emplace_back(name); });
  // Keeps the test from opening a real page; the address asked for can still be read through
  // LastUrl.
  rf::UrlOpener::SetHeadless(true);
  for (int stars : {3, 4}) {
    rf::Object* prompt = rf::Templates::Instantiate(game::UIRateUS::kTemplatePath, Root("HUD"));
    Frames(2);
    // The last address outlives a round, so each round compares with what was there just before
    // its own answer.
    std::string before = rf::UrlOpener::LastUrl();
    auto* rate = prompt->GetComponent<game::UIRateUS>();
    // The argument counts from zero: three stars are RateUS(2) and four are RateUS(3).
    rate->RateUS(stars - 1);
    rate->Confirm();
    Seconds(1);
    EXPECT_NE(std::find(events.begin(), events.end(), "user_rate_" + std::to_string(stars)), events.end());
    EXPECT_EQ(rf::UrlOpener::LastUrl() != before, stars == 4) << stars << " stars";
    EXPECT_TRUE(game::GameData::RateUSNow());
  }
}

TEST_F(MenuRulesTest, PagingLeftFromTheFirstMapShowsTheFifth) {
  OpenMenu();
  game::MainPanel::instance->ShowSelectLevel();
  Frames(2);
  game::SelectLevelManager* levels = game::SelectLevelManager::instance.Get();
  ASSERT_EQ(levels->currentMap, 0);
  // Map indexes wrap at both ends: one step back from 0 gives 4, and one step forward from 4 gives
  // 0 again.
  levels->PrevMap();
  EXPECT_EQ(levels->currentMap, 4);
  EXPECT_EQ(levels->txtMapName->text, "Acid Works");
  levels->NextMap();
  EXPECT_EQ(levels->currentMap, 0);
}

TEST_F(MenuRulesTest, AProfileNamingAnUnknownHeroShowsTheFirstWithOneLine) {
  rf::Prefs::SetString("CurrentCharacterID", "C42");
  // Has to exist before the menu opens, because the line about the unknown hero is written while
  // the menu loads.
  rf::LogCapture log;
  OpenMenu();
  EXPECT_EQ(game::ChampionsSelect::instance->ID, 0);
  EXPECT_TRUE(log.Contains("\"C42\""));
  EXPECT_EQ(game::ChampionsSelect::StoredHeroIndex(), 0);
}

TEST_F(MenuRulesTest, SurvivalWhileLockedShowsTheLockAndLoadsNothing) {
  OpenMenu();
  // The locked mode's button stays clickable; the lock shows in what the click opens.
  ASSERT_TRUE(rf::Ui::ClickButton("btnSurvial"));
  Frames(2);
  EXPECT_FALSE(rf::SceneManager::IsLoaded("SurvivalReady"));
  rf::Object* lock = Find("UISurvivalLock");
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(lock->ActiveInHierarchy());
}

TEST_F(MenuRulesTest, ALostBattlesUpgradeOpensTheUpgradePanelOfTheMenu) {
  // Left set as after a lost battle, before the menu loads. The menu must clear it along with
  // bToUpgrade, or a later visit would open the panel again.
  game::BadLogic::bUpgrade = true;
  OpenMenu();
  Seconds(0.5);
  EXPECT_FALSE(game::BadLogic::bUpgrade);
  EXPECT_FALSE(game::BadLogic::bToUpgrade) << "taken by the menu";
  rf::Object* panel = Find("UIUpgradeHero");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->ActiveInHierarchy());
}

TEST_F(MenuRulesTest, TheStrongestOwnedHeroIsTheOneToFightWith) {
  EXPECT_EQ(game::ChampionsSelect::BestOwnedHero(), 0) << "only the free hero";
  // The strongest of all heroes by base stats, bought.
  int strongest = 0;
  // Goes through hero indexes 1 to 16 against a start of 0. The comparison is strict, so of two
  // equally strong heroes the lower index is kept.
  for (int i = 1; i < 17; ++i) {
    if (game::ChampionsSelect::Power(i) > game::ChampionsSelect::Power(strongest)) strongest = i;
  }
  // The free hero has index 0, so if it were the strongest the rest of the test would pass without
  // choosing anything.
  ASSERT_GT(strongest, 0);
  game::CharacterData::SetCharacterUnlock(game::CharacterData::IcharIDToString(strongest));
  EXPECT_EQ(game::ChampionsSelect::BestOwnedHero(), strongest);
  OpenMenu();
  game::ChampionsSelect::instance->GetHeroBest();
  EXPECT_EQ(game::ChampionsSelect::instance->ID, strongest) << "the carousel goes to it";
  EXPECT_EQ(game::CharacterData::CurrentCharacterID(), game::CharacterData::IcharIDToString(strongest));
  // The choice is stored twice, as the hero's text ID and as its index. The default of -1 tells a
  // missing entry from hero 0.
  EXPECT_EQ(rf::Prefs::GetInt("CurrentHeroID", -1), strongest);
}

// The bottom bar's pages reach the hero carousel: it rests while the settings or the shop page
// shows (a swipe there must not page the heroes) and runs again back home.
TEST_F(MenuRulesTest, TheHeroCarouselRestsOffTheHomePageAndRunsAgainAtHome) {
  OpenMenu();
  // The day's first visit opens the login reward over the menu: closed first.
  Seconds(1);
  // The reward may not be up, in which case the tap reports false and there is nothing to wait
  // for.
  if (testsupport::TapButton("btnExitDaily")) Seconds(1);
  game::ChampionsSelect* heroes = game::ChampionsSelect::instance.Get();
  ASSERT_NE(heroes, nullptr);
  ASSERT_TRUE(heroes->carouselEnabled);
  struct Step {
    const char* button;
    bool carousel;
  };
  // Home comes between the two other pages, so each of them has to stop a carousel that is running
  // again.
  for (Step step :
       {Step{"btnSeting", false}, Step{"btnHome", true}, Step{"btnShop", false}, Step{"btnHome", true}}) {
    ASSERT_TRUE(testsupport::TapButton(step.button)) << step.button;
    Seconds(0.6);  // the pages' move and home's short wait before the carousel runs
    EXPECT_EQ(heroes->carouselEnabled, step.carousel) << "after " << step.button;
  }
}

// Typed names: trimmed, 1 ... 16 characters of UTF-8; anything else mended or refused.
struct NameCase {
  // Typed is the raw input and kept is the expected result, which equals the fallback name when
  // the input is refused.
  const char* name;
  std::string typed;
  std::string kept;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class PlayerNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(PlayerNameTest, IsMendedOrRefused) {
  // "Mira" is the fallback handed in, so a row that expects it means nothing usable was left of
  // the typed text.
  EXPECT_EQ(game::PlayerName::Sanitize(GetParam().typed, "Mira"), GetParam().kept);
}

// The limit counts characters, not bytes: the 21 letters of TooLong are cut to 16, and LongUtf8
// also keeps 16 characters, though each takes two bytes. A byte that never occurs in UTF-8, or a
// sequence cut after its first byte, refuses the whole name, so "Ze" or "Z" is not rescued from
// it.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameTest,
    testing::Values(
        NameCase{"Plain", "Zed", "Zed"}, NameCase{"Trimmed", "  Zed \t", "Zed"},
        NameCase{"Empty", "   ", "Mira"}, NameCase{"TooLong", "abcdefghijklmnopqrstu", "abcdefghijklmnop"},
        NameCase{"LongUtf8",
                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
        NameCase{"NotUtf8", "Ze\xff", "Mira"}, NameCase{"CutSequence", "Z\xc3", "Mira"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

}  // namespace
