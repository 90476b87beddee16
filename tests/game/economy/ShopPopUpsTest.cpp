// The shortage pop-ups and the shop pages in the menu: the way from "not enough" to the shop,
// the exchange packs and the stamina packs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/economy/CoinManager.h"
#include "game/economy/ConvertGem.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/StaminaManager.h"
#include "game/economy/UINotEnoughCoin.h"
#include "game/menus/MainPanel.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Manager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game {
namespace {

// Each test starts in the loaded Menu scene, provokes a shortage or opens a shop page, and clicks
// through by button name. Results are read from the scene objects, the stored preferences, the
// recorded sounds and the EconomyLinks signals. Clicks are followed by a run of frames wherever a
// pop-up, a scene change or a hide animation needs time before the check. SetUp writes the profile
// before it creates Manager and loads the menu, so that both start from those values.
class ShopPopUpsTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // A returning player, same day: no refill to wait for.
    rf::Prefs::SetInt("DayCount", 1);
    rf::Prefs::SetString("TimeManager_StartGame", "3-7-2026");
    rf::Prefs::SetInt("StaminaStart", 1);
    // Equal to the fixture's clock, so there is no time away to credit and stamina stays at 40.
    rf::Prefs::SetString("Stamina_StartTime", "9:5:3");
    rf::Prefs::SetInt("Stamina", 40);
    Manager::Instance();
    rf::SceneManager::LoadScene("Menu");
    Frames(2);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // menu.
    ASSERT_TRUE(MainPanel::instance);
  }
  // Searches by name through the loaded scenes, each root before its descendants, and the first
  // match wins. It does not check whether the object is active; use Shown for that.
  static rf::Object* Find(const char* name) {
    for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
      for (const auto& root : scene->Roots()) {
        if (root->Name() == name) return root.get();
        if (rf::Object* found = root->FindDescendant(name)) return found;
      }
    }
    return nullptr;
  }
  // False for a missing object as well as for one that is inactive or sits under an inactive
  // parent.
  static bool Shown(const char* name) {
    rf::Object* object = Find(name);
    return object && object->ActiveInHierarchy();
  }
};

TEST_F(ShopPopUpsTest, NotEnoughGemsLeadsToTheShopAndClosesTheSurvivalLobby) {
  // Additive loading keeps the menu loaded, so the pop-up can later close the lobby alone.
  rf::SceneManager::LoadScene("SurvivalReady", rf::LoadMode::Additive);
  Frames(1);
  ASSERT_TRUE(rf::SceneManager::IsLoaded("SurvivalReady"));
  bool barShown = false;
  rf::Connection bar = EconomyLinks::showBottomBar.Connect([&] { barShown = true; });
  // The profile holds no gems, so the price and the missing amount are both 30.
  EXPECT_FALSE(CoinManager::Instance()->CheckGem(30));
  Frames(20);
  auto* popup = Find("UINotEnoughCoin")->GetComponent<UINotEnoughCoin>();
  EXPECT_TRUE(popup->bGem);
  EXPECT_EQ(popup->textGemCur->text, "0");
  EXPECT_EQ(popup->textGemNeed->text, "+30");
  // The reference is taken before the click because the pop-up is destroyed afterwards; the raw
  // popup pointer must not be used from then on.
  rf::Ref<rf::Object> popupRef(popup->Owner());
  ASSERT_TRUE(popup->btnYes->Click());
  Frames(20);
  EXPECT_FALSE(popupRef);  // hidden, then gone
  EXPECT_FALSE(rf::SceneManager::IsLoaded("SurvivalReady"));
  EXPECT_TRUE(barShown);
  EXPECT_TRUE(Shown("UIGoldShop"));
}

TEST_F(ShopPopUpsTest, NotEnoughStaminaInTheMenuOpensTheStaminaShop) {
  bool beforePlayHidden = false;
  rf::Connection beforePlay = EconomyLinks::hideBeforePlay.Connect([&] { beforePlayHidden = true; });
  StaminaManager::Instance()->currentStamina = 3;
  EXPECT_FALSE(StaminaManager::Instance()->Play(5));
  Frames(20);
  ASSERT_TRUE(rf::Ui::ClickButton("btnBuyStamina"));
  Frames(20);
  EXPECT_TRUE(beforePlayHidden);
  EXPECT_EQ(Find("UINotEnoughStamina"), nullptr);
  EXPECT_TRUE(Shown("UIStaminaShop"));
  EXPECT_FALSE(EconomyLinks::backToBuyStamina);
  // The shop opens inside the menu, without a change of the active scene.
  EXPECT_EQ(rf::SceneManager::ActiveScene()->Name(), "Menu");
}

TEST_F(ShopPopUpsTest, PacksPayFromTheGemsAndTheShopClosesWithItsSound) {
  rf::Prefs::SetInt("GEM", 60);
  int cardsShown = 0;
  rf::Connection cards = EconomyLinks::showCardSelect.Connect([&] { ++cardsShown; });
  ASSERT_TRUE(rf::Ui::ClickButton("btnPlusStamina"));
  Frames(20);
  ASSERT_TRUE(rf::Ui::ClickButton("btnStamina2"));  // 100 for 30 gems
  // 40 + 100 = 140 stamina, and 60 - 30 = 30 gems, too few for the next pack at 70.
  EXPECT_EQ(StaminaManager::Instance()->currentStamina, 140);
  EXPECT_EQ(rf::Prefs::GetInt("GEM", 0), 30);
  ASSERT_TRUE(rf::Ui::ClickButton("btnStamina3"));  // 70 gems: refused, nothing changes
  EXPECT_EQ(StaminaManager::Instance()->currentStamina, 140);
  EXPECT_EQ(rf::Prefs::GetInt("GEM", 0), 30);
  EXPECT_NE(Find("UINotEnoughCoin"), nullptr);
  // The refused pack left a shortage pop-up behind, so this exit comes before the shop's own.
  ASSERT_TRUE(rf::Ui::ClickButton("btnExit"));
  Frames(20);

  ASSERT_TRUE(rf::Ui::ClickButton("btnExitStaminaShop"));
  EXPECT_EQ(SoundCount("UI_Back"), 1);
  // The sound plays at the click, but the card signal must wait for the animation, hence a check
  // on both sides of the frames.
  EXPECT_EQ(cardsShown, 0);
  Frames(20);
  EXPECT_EQ(cardsShown, 1);  // once the hide animation has ended
  EXPECT_FALSE(Shown("UIStaminaShop"));

  ASSERT_TRUE(rf::Ui::ClickButton("btnPlusGem"));
  Frames(20);
  auto* page = Find("UIGoldShop")->FindDescendant("Panels")->GetComponent<ConvertGem>();
  // The list counts from 0, so this is the second pack; its amount is shown with a thousands
  // separator.
  EXPECT_EQ(page->btns[1]->Owner()->FindDescendant("textCoin")->GetComponent<rf::Label>()->text, "5,500");
  EXPECT_EQ(page->btns[1]->Owner()->FindDescendant("textPrice")->GetComponent<rf::Label>()->text, "50");
  rf::Prefs::SetInt("GEM", 10);
  // The manager's own field is emptied while 10 gems stay stored, and the purchase still goes
  // through: the stored balance pays.
  CoinManager::Instance()->gem = 0;
  // Drops the sounds recorded so far, so the counts below belong to this purchase alone.
  sounds.clear();
  ASSERT_TRUE(rf::Ui::ClickButton("btnPack1"));
  EXPECT_EQ(page->idRequest, 0);
  EXPECT_EQ(rf::Prefs::GetInt("COIN", 0), 1000);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(rf::Prefs::GetInt("GEM", -1), 0);
  EXPECT_EQ(SoundCount("UI_AddGold"), 1);  // two toasts: gold up, gems down
  EXPECT_EQ(SoundCount("UI_AddGem"), 1);
}

}  // namespace
}  // namespace game
