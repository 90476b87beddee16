// Heroes: the stat rows of the upgrade panel (prices, membership discount, level requirements,
// top level, the floating text) and the unlock request with its pop-ups. The heroes and their
// costs are written for each test into a resource folder of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/data/CharacterData.h"
#include "game/data/CharacterLibrary.h"
#include "game/data/GameData.h"
#include "game/data/GoldGemUpgradeData.h"
#include "game/economy/BoxUpgrade.h"
#include "game/economy/CoinManager.h"
#include "game/economy/EffectUpgrade.h"
#include "game/economy/HeroUnlock.h"
#include "game/economy/StatHero.h"
#include "game/economy/TabUpgrade.h"
#include "game/economy/TextUpgrade.h"
#include "game/economy/UICharacterShow.h"
#include "game/economy/UIConfirmUnlockCharacter.h"
#include "game/economy/UILockHero.h"
#include "game/economy/UIUpgradeReport.h"
#include "game/economy/UpgradeHeroManager.h"
#include "game/economy/UpgradeMenu.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/RewardIcon.h"
#include "tests/engine/content/TempResourceRoot.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/ForwardingStore.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// Sixteen rows: ATK 10.5, 11.75, 13.0 ... so one upgrade adds 1.25.
std::string StatTable() {
  // Builds one tab-separated row for each level from 0 to 15. The newline goes before a row and
  // not after it, so the table does not end in an empty line.
  std::string text;
  for (int level = 0; level <= 15; ++level) {
    if (level) text += "\n";
    // std::to_string writes six decimals, so level 1 is 11.750000 in the file while the panel
    // shows 11.75. The last column uses a decimal comma, as in 1,3 for level 3.
    text += std::to_string(level) + "\t" + std::to_string(10.5 + 1.25 * level) + "\t" +
            std::to_string(5 + level) + "\t" + std::to_string(100 + 10 * level) + "\t1," +
            std::to_string(level % 10);
  }
  return text;
}

class HeroUpgradeTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    // The three heroes share one stat table and differ in how they are unlocked: C1 names no
    // price, C2 costs gold, and C3 costs gems but is locked with a text that says where it comes
    // from.
    for (int n = 1; n <= 3; ++n) root.Write("CharacterConfig/C" + std::to_string(n) + ".txt", StatTable());
    root.Write("CharacterConfig/C1.json", R"({"star": 2.0})");
    // The fraction in 1500.9 is there to show that a purchase charges 1,500, the whole part.
    root.Write("CharacterConfig/C2.json", R"({"TypeUnlock": "Gold", "ValueToUnlock": 1500.9, "star": 3.5})");
    root.Write(
        "CharacterConfig/C3.json",
        R"({"TypeUnlock": "Gem", "ValueToUnlock": 250, "bLockHero": true, "textLock": "From the daily rewards"})");
    root.Write("CharacterConfig/CharResources.txt", "C1_Brawler\nC2_Duelist\nC3_Valkyrie");
    root.Write("CharacterConfig/UnlockConfig.txt",
               "C1\tFree\t0\t#\t#\nC2\tAsset\t#\t#\t#\nC3\tAsset\t#\t#\t#");
    GoldGemUpgradeData costs;
    for (auto& hero : costs.container) {
      // Fifteen prices serve sixteen stat levels, because nothing can be bought at the top one.
      // Gold costs 100 at level 0, 200 at level 1 and so on. Gems cost 3, except for 30 at level
      // 0, where a discount shows, and 0 at level 2, where the lowest price of 1 applies.
      for (int level = 0; level < 15; ++level)
        hero.listGoldGem[static_cast<size_t>(level)] = {level, 100 * (level + 1), 3};
      hero.listGoldGem[0].gem = 30;
      hero.listGoldGem[2].gem = 0;
    }
    root.Write("UpgradeData/GoldGemUpgradeData.json", costs.ToAssetText());
    for (int n = 1; n <= 3; ++n)
      root.Write("CharacterUI/CUI" + std::to_string(n) + ".json",
                 R"({"Name": "Hero)" + std::to_string(n) + R"("})");
    EconomyTest::SetUp();  // after the content: the game's templates read some of it
  }

  // The upgrade panel open on hero `id`, its rows loaded.
  UpgradeHeroManager* OpenPanel(const std::string& id) {
    // Stored before the panel is made, because the panel opens on the current hero.
    CharacterData::SetCurrentCharacterID(id);
    rf::Object* panel = rf::Templates::Instantiate(UpgradeMenu::kTemplatePath, Root("Menu"));
    Frames(1);
    panel->GetComponent<UpgradeMenu>()->Open();
    Seconds(0.3);
    return UpgradeHeroManager::Instance();
  }
  // Searches the page now shown. After paging, tabUpgrade is a different page, so a row fetched
  // earlier belongs to the old one. The result is null when no row has the type, and most callers
  // use it without a check.
  StatHero* Row(UPGRADE_TYPE type) {
    for (StatHero* row : UpgradeHeroManager::Instance()->tabUpgrade->statHeros) {
      if (row->UT == type) return row;
    }
    return nullptr;
  }
  // Looks below the manager's own object, so pop-ups that a test places under another root are not
  // found here.
  rf::Object* Find(const char* name) { return UpgradeHeroManager::Instance()->Owner()->FindDescendant(name); }

  // Made with the fixture and so ready before SetUp writes into it. It stays in use when a test
  // runs TearDown and SetUp again.
  rf::test::TempResourceRoot root;
};

TEST_F(HeroUpgradeTest, GemPricesTakeTheMembershipDiscountAndNeverFallBelowOne) {
  // A broken price is rounded up: 3 at 20 % is 2.4 and costs 3, and 10 at 5 % is 9.5 and costs 10.
  // A price of 0 is raised to 1.
  const struct {
    int gem;
    float rate;
    int price;
  } cases[] = {{3, 20, 3}, {30, 20, 24}, {0, 0, 1},     {1, 0, 1},
               {2, 0, 2},  {0, 20, 1},   {100, 15, 85}, {10, 5, 10}};
  for (const auto& c : cases)
    EXPECT_EQ(StatHero::DiscountedGem(c.gem, c.rate), c.price) << c.gem << " at " << c.rate;

  rf::Prefs::SetInt("UserVip", 5);  // 20 % off
  OpenPanel("C1");
  StatHero* atk = Row(UPGRADE_TYPE::ATK);
  EXPECT_EQ(atk->textValue->text, "10.5");
  EXPECT_EQ(atk->textCoin->text, "100");
  EXPECT_EQ(atk->textGem->text, "24");
  // The level is raised behind the panel's back, from 0 to 2, where the table asks for 0 gems. The
  // page has to be loaded again before its row knows the new level.
  CharacterData::UpgradeCharacterLevel(CharacterID::C1, UPGRADE_TYPE::DEF, 2);
  UpgradeHeroManager::Instance()->tabUpgrade->Load();
  EXPECT_EQ(Row(UPGRADE_TYPE::DEF)->priceGem, 1);  // a table price of 0 is charged as 1
}

// One attempt to buy an HP level: statLevel is the level before it, and gold selects the coin
// button over the gem button.
struct RequirementCase {
  int playerLevel;
  int statLevel;
  bool gold;
  bool allowed;
  const char* report;  // "" when allowed
};

TEST_F(HeroUpgradeTest, GoldNeedsTwiceTheStatLevelInPlayerLevelsGemsOnlyTheLevel) {
  // Gold needs a player level of twice the stat level: stat level 2 asks for 4, so 3 is refused
  // and 4 passes. Gems ask for the stat level itself, so player level 1 may go on from 1 but not
  // from 2. In both refused gold cases gems would have been enough, and the report says so.
  const RequirementCase cases[] = {
      {1, 0, true, true, ""},
      {1, 1, true, false, "Not enough level! \nNeed to level \b2 or You can use gem to upgrade"},
      {1, 1, false, true, ""},
      {1, 2, false, false, "Not enough level! \nNeed to level \b2"},
      {3, 1, true, true, ""},
      {3, 2, true, false, "Not enough level! \nNeed to level \b4 or You can use gem to upgrade"},
      {4, 2, true, true, ""},
  };
  for (const RequirementCase& c : cases) {
    SCOPED_TRACE("player " + std::to_string(c.playerLevel) + ", stat " + std::to_string(c.statLevel) +
                 (c.gold ? ", gold" : ", gems"));
    // The cases share one test body, so the fresh game between them is made by hand. GoogleTest's
    // own SetUp before the body and TearDown after it keep the calls in pairs.
    TearDown();
    SetUp();
    rf::Prefs::SetInt("PlayerLevel", c.playerLevel);
    rf::Prefs::SetInt("COIN", 5000);
    rf::Prefs::SetInt("GEM", 500);
    CharacterData::UpgradeCharacterLevel(CharacterID::C1, UPGRADE_TYPE::HP, c.statLevel);
    OpenPanel("C1");
    StatHero* hp = Row(UPGRADE_TYPE::HP);
    // Read before the click, because a purchase moves the row on to the price of the next level.
    int price = c.gold ? hp->priceCoin : hp->priceGem;
    ASSERT_TRUE((c.gold ? hp->btnCoin : hp->btnGem)->Click());
    EXPECT_EQ(CharacterData::CharacterLevel(CharacterID::C1, UPGRADE_TYPE::HP),
              c.statLevel + (c.allowed ? 1 : 0));
    EXPECT_EQ(rf::Prefs::GetInt(c.gold ? "COIN" : "GEM", 0), (c.gold ? 5000 : 500) - (c.allowed ? price : 0));
    auto* report = Find("UIUpgradeReport")->GetComponent<UIUpgradeReport>();
    EXPECT_EQ(report->Owner()->ActiveSelf(), !c.allowed);
    if (!c.allowed) {
      EXPECT_EQ(report->title, "NOTIFICATION");
      EXPECT_EQ(report->sub, c.report);
      EXPECT_EQ(report->txtSub->text.find('\b'), std::string::npos);  // shown without the backspace
    }
  }
}

// A purchase is one transaction of the profile: a game killed between its writes has taken no
// gold without the upgrade, and one that lives has both on disk.
TEST_F(HeroUpgradeTest, AGameKilledInsideAPurchaseLosesNoGoldAndGrantsNothing) {
  testsupport::TempDir dir;
  const std::string path = dir.File("profile.db");
  {
    // The braces close this store before a child opens the same file, so no open handle is carried
    // across the fork.
    auto seed = rf::PrefsStore::Open(path);
    seed->SetInt("COIN", 5000);
    seed->SetInt("PlayerLevel", 9);
  }
  // The killed runs come first: they must leave the profile as it was, so the next child starts
  // from the same 5,000 gold. The run that lives changes the file and is therefore last.
  for (int writesBeforeDeath : {1, 2, -1}) {
    SCOPED_TRACE(writesBeforeDeath < 0 ? std::string("lives")
                                       : "killed after " + std::to_string(writesBeforeDeath));
    // The purchase runs in a copy of the process, so its death leaves the test running. The child
    // has to leave through _exit; if it returned, it would go on with the remaining tests a second
    // time.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      testsupport::ForwardingStore store(rf::PrefsStore::Open(path));
      rf::Prefs::SetCurrent(&store);
      OpenPanel("C1");
      StatHero* hp = Row(UPGRADE_TYPE::HP);
      if (!hp) _exit(3);
      // Armed after the panel is open, so that writes made while opening do not use up the count.
      store.DieAfterWrites(writesBeforeDeath);
      if (!hp->btnCoin->Click()) _exit(4);
      // Exit codes tell the failures apart: 3 is a missing row, 4 a click that was refused, and 5
      // a purchase that ended before the fatal write. The parent expects 0 from all three
      // children, so the store's own death has to end the process with 0 too.
      _exit(writesBeforeDeath < 0 ? 0 : 5);  // a purchase of fewer writes than that
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False here means that a signal ended the child, in which case there is no exit code to read.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);

    auto reopened = rf::PrefsStore::Open(path);
    rf::Prefs::SetCurrent(reopened.get());
    int level = CharacterData::CharacterLevel(CharacterID::C1, UPGRADE_TYPE::HP);
    int coin = rf::Prefs::GetInt("COIN", 0);
    int spent = rf::Prefs::GetInt("CoinSpend", 0);
    // Taken off before reopened is destroyed at the end of the pass, so that Prefs does not keep
    // pointing at a store that is gone.
    rf::Prefs::SetCurrent(nullptr);
    if (writesBeforeDeath < 0) {
      EXPECT_EQ(level, 1);
      EXPECT_LT(coin, 5000);
      // The gold that left the wallet is all in the spend total, whatever the price was.
      EXPECT_EQ(coin + spent, 5000);
    } else {
      // The same holds after one write and after two: the level, the gold and the spend total are
      // as they were before the click.
      EXPECT_EQ(level, 0);
      EXPECT_EQ(coin, 5000);
      EXPECT_EQ(spent, 0);
    }
  }
}

TEST_F(HeroUpgradeTest, AnUpgradeFloatsTheGainAndMovesTheRowOn) {
  rf::Prefs::SetInt("COIN", 1000);
  UpgradeHeroManager* manager = OpenPanel("C1");
  StatHero* atk = Row(UPGRADE_TYPE::ATK);
  ASSERT_TRUE(atk->btnCoin->Click());
  EXPECT_EQ(rf::Prefs::GetInt("COIN", 0), 900);
  EXPECT_EQ(atk->textValue->text, "11.75");
  EXPECT_EQ(atk->textCoin->text, "200");  // the price of the next level
  // The pips are indexed by level: at level 1, pip 1 is lit and pip 2 is the next to buy.
  EXPECT_TRUE(atk->listBoxUpgarde[1]->Lit());
  EXPECT_TRUE(atk->listBoxUpgarde[2]->isCurrent);
  int floating = 0;
  for (TextUpgrade* slot : manager->effect->texts) {
    // The texts are a set of reusable slots, and a slot that is not idle is on screen. How many
    // one upgrade uses is left open; those in use must show the gain, 11.75 - 10.5.
    if (!slot->bIdle) {
      ++floating;
      EXPECT_EQ(slot->text->text, "ATK +1.25");
    }
  }
  EXPECT_GT(floating, 0);
  Seconds(1);  // risen, faded, idle again
  for (TextUpgrade* slot : manager->effect->texts) EXPECT_TRUE(slot->bIdle);
}

TEST_F(HeroUpgradeTest, TheTopLevelTurnsTheButtonsOffAndUpgradeLevelStopsAtFifteen) {
  // At level 14 both buttons are already off. UpgradeLevel keeps its own limit: called twice
  // without the buttons, it goes from 14 to 15 and stays there.
  CharacterData::UpgradeCharacterLevel(CharacterID::C1, UPGRADE_TYPE::SPEED, 14);
  UpgradeHeroManager* manager = OpenPanel("C1");
  StatHero* speed = Row(UPGRADE_TYPE::SPEED);
  EXPECT_FALSE(speed->btnCoin->interactable);
  EXPECT_FALSE(speed->btnGem->interactable);
  // The limit belongs to one stat; the other rows can still be bought.
  EXPECT_TRUE(Row(UPGRADE_TYPE::ATK)->btnCoin->interactable);
  manager->UpgradeLevel(UPGRADE_TYPE::SPEED);
  manager->UpgradeLevel(UPGRADE_TYPE::SPEED);
  EXPECT_EQ(CharacterData::CharacterLevel(CharacterID::C1, UPGRADE_TYPE::SPEED), 15);
  EXPECT_EQ(manager->GG(15), nullptr);
}

TEST_F(HeroUpgradeTest, BuyingAGoldHeroChargesTheWholePartAfterTheConfirmationAndPresentsIt) {
  rf::Prefs::SetInt("COIN", 2000);
  UpgradeHeroManager* manager = OpenPanel("C2");
  EXPECT_FALSE(manager->currentHeroUnlocked);
  EXPECT_TRUE(Find("rectLockHero")->ActiveSelf());
  EXPECT_FALSE(Row(UPGRADE_TYPE::ATK)->btnCoin->interactable);  // not owned: no upgrades
  ASSERT_TRUE(manager->btnUnlock->Owner()->ActiveSelf());
  EXPECT_EQ(manager->txtPrice->text, "1,500");
  ASSERT_TRUE(manager->btnUnlock->Click());
  Seconds(0.3);
  rf::Object* confirm = Find("UIConfirmUnlockCharacter");
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(rf::Prefs::GetInt("COIN", 0), 2000);  // nothing paid before the yes

  auto* dialog = confirm->GetComponent<UIConfirmUnlockCharacter>();
  ASSERT_TRUE(dialog->btnYes->Click());
  // The dialog is still being hidden at this point, so its button exists but refuses the click,
  // and the price is taken once: 2,000 - 1,500 leaves 500.
  EXPECT_FALSE(dialog->btnYes->Click());  // on its way out: a second tap does nothing
  EXPECT_EQ(rf::Prefs::GetInt("COIN", 0), 500);
  EXPECT_TRUE(CharacterData::GetCharacterUnlock("C2"));
  EXPECT_EQ(GameData::CountHeroUnlock(), 1);
  EXPECT_TRUE(manager->currentHeroUnlocked);
  EXPECT_FALSE(manager->btnUnlock->Owner()->ActiveSelf());  // an owned hero offers no unlock
  EXPECT_FALSE(manager->btnTry->Owner()->ActiveSelf());
  // The hero is presented when the confirmation has finished hiding, not at the moment of the
  // purchase.
  EXPECT_EQ(Find("UICharacterShow"), nullptr);
  Seconds(0.3);  // the confirmation's hide has ended
  EXPECT_FALSE(confirm->ActiveSelf());
  rf::Object* shown = Find("UICharacterShow");
  ASSERT_NE(shown, nullptr);
  Seconds(0.5);
  auto* show = shown->GetComponent<UICharacterShow>();
  EXPECT_TRUE(show->heroView->ActiveSelf());
  EXPECT_EQ(show->txtName->text, "Hero2");
  EXPECT_EQ(SoundCount("UI_Unlock"), 1);
  // The Ref turns false when the object is destroyed, which the plain pointer could not tell.
  rf::Ref<rf::Object> showRef(shown);
  ASSERT_TRUE(show->btnOk->Click());
  Seconds(0.5);
  EXPECT_FALSE(showRef);
  EXPECT_EQ(rf::Prefs::GetInt("COIN", 0), 500);  // a new hero pays nothing out

  // Filled up first, so that a short wallet cannot be what stops the second sale. The method is
  // called directly because the button is hidden by now.
  CoinManager::Instance()->PurchaseCoin(5000);
  manager->ClickUnlock();  // owned now: no second sale
  Seconds(0.3);
  EXPECT_FALSE(confirm->ActiveSelf());
  EXPECT_EQ(rf::Prefs::GetInt("COIN", 0), 5500);
  EXPECT_EQ(GameData::CountHeroUnlock(), 1);
}

TEST_F(HeroUpgradeTest, AShortWalletOrAHeroNotYetAvailableNeverReachesTheConfirmation) {
  std::vector<std::string> posted;
  EventCallback listener = MakeEventCallback([&](const EventParam& p) { posted.push_back(p.Text()); });
  EventDispatcher::Instance()->RegisterListener(EventID::NotEnoughCoin, listener);
  rf::Prefs::SetInt("COIN", 1000);
  OpenPanel("C2");
  UpgradeHeroManager::Instance()->ClickUnlock();
  // The shortfall is worked out from the whole part of the price, 1,500 - 1,000. Comparing the
  // whole vector also shows that one event was posted and no more.
  EXPECT_EQ(posted, std::vector<std::string>{"GOLD_1,000_+500"});
  EXPECT_EQ(Find("UIConfirmUnlockCharacter"), nullptr);

  const Character& locked = CharacterLibrary::Get(CharacterID::C3);
  EXPECT_FALSE(HeroUnlock::AvailableToBuy(locked));
  // Asked for without the panel, so the pop-up appears under the parent given here and is looked
  // up there.
  HeroUnlock::Request(locked, Root("Popups"), nullptr, nullptr);
  rf::Object* lock = rf::SceneManager::Persistent().FindObject("Popups")->FindChild("UILockHero");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->GetComponent<UILockHero>()->txtLock->text, "From the daily rewards");
  EXPECT_FALSE(lock->GetComponent<UILockHero>()->btnTry->Owner()->ActiveSelf());  // nothing to try
  // This stored mark outweighs the bLockHero of the hero's file: locked is the same configuration
  // as before, and yet the hero can now be bought.
  CharacterData::SetCharacterAvailaibleUnlock("C3", true);
  EXPECT_TRUE(HeroUnlock::AvailableToBuy(locked));
}

TEST_F(HeroUpgradeTest, AnOwnedHeroPaidOutInsteadCreditsItsValueOnce) {
  rf::Object* object = rf::Templates::Instantiate(UICharacterShow::kTemplatePath, Root("Popups"));
  auto* show = object->GetComponent<UICharacterShow>();
  show->SETUP1(0, TYPE_UNLOCK::Gem, 40);
  Seconds(0.5);
  EXPECT_TRUE(show->convertView->ActiveSelf());
  EXPECT_FALSE(show->heroView->ActiveSelf());
  EXPECT_TRUE(show->iconGem->Owner()->ActiveSelf());
  EXPECT_FALSE(show->iconGold->Owner()->ActiveSelf());
  EXPECT_EQ(show->txtValue->text, "40");
  // Both calls come before another frame runs, so the pop-up is still there for the second one. It
  // pays 40 once and not 80.
  show->ClickOk();
  show->ClickOk();
  EXPECT_EQ(rf::Prefs::GetInt("GEM", 0), 40);
}

TEST_F(HeroUpgradeTest, PagingWrapsRoundTheHeroesAndSlidesThePages) {
  UpgradeHeroManager* manager = OpenPanel("C1");
  // Held to the three heroes written in SetUp, so that going back from index 0 wraps to 2.
  manager->numberCharacter = 3;
  TabUpgrade* first = manager->tabUpgrade;
  ASSERT_TRUE(rf::Ui::ClickButton("btnPrevHero"));
  // The index and the current page change with the click itself; the half second is needed for the
  // slide and for hiding the old page.
  EXPECT_EQ(manager->idCharacter, 2);
  EXPECT_NE(manager->tabUpgrade, first);
  Seconds(0.5);
  EXPECT_FALSE(first->Owner()->ActiveSelf());
  // Position 1 of listPos is where a page comes to rest.
  EXPECT_EQ(manager->tabUpgrade->Owner()->LocalPosition(), manager->tabUpgrade->listPos[1]);
  EXPECT_EQ(manager->tabUpgrade->txtName->text, "Hero3");
  ASSERT_TRUE(rf::Ui::ClickButton("btnNextHero"));
  EXPECT_EQ(manager->idCharacter, 0);
  EXPECT_EQ(manager->tabUpgrade, first);
}

TEST_F(HeroUpgradeTest, TheNextPipBlinksOnGameTimeAndTheDailyHeroIsNeverForSale) {
  UpgradeHeroManager* manager = OpenPanel("C1");
  BoxUpgrade* next = Row(UPGRADE_TYPE::DEF)->listBoxUpgarde[1];
  ASSERT_TRUE(next->isCurrent);
  next->SetCurrent();  // the blinking starts over: the lit look first
  // Entry n holds the look after n + 1 frames, so entry 7 is at about 0.133 s, entry 9 at about
  // 0.167 s and entry 17 at about 0.3 s.
  std::vector<bool> effect;
  for (int frame = 0; frame < 18; ++frame) {
    Frames(1);
    effect.push_back(next->imgEffect->Owner()->ActiveSelf());
  }
  // 0.15 s a look: 9 frames each.
  EXPECT_FALSE(effect[7]);
  EXPECT_TRUE(effect[9]);
  EXPECT_FALSE(effect[17]);
  rf::Time::SetTimeScale(0);
  bool before = next->imgEffect->Owner()->ActiveSelf();
  Frames(30);
  EXPECT_EQ(next->imgEffect->Owner()->ActiveSelf(), before);  // paused: no blinking
  // The time scale is global, so it is put back before the rest of the test.
  rf::Time::SetTimeScale(1);

  // The hero is set by index and loaded by hand instead of paged to. Its file names a price of 250
  // gems, and still the unlock button stays hidden. Unlocking C3, the same hero by its id, then
  // changes the text.
  manager->idCharacter = HeroUnlock::kDailyRewardHero;
  manager->GetData();
  EXPECT_EQ(manager->TxtReady->text, "Only unlock by Daily Reward!");
  EXPECT_FALSE(manager->btnUnlock->Owner()->ActiveSelf());
  CharacterData::SetCharacterUnlock("C3");
  manager->GetData();
  EXPECT_EQ(manager->TxtReady->text, "Ready to fight!");
}

}  // namespace
}  // namespace game
