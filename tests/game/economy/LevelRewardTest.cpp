// Level reward boxes: a box opens once its level is passed, pays its table reward once, makes
// its hero available once, and shows its pop-up opening.
#include <gtest/gtest.h>

#include "game/data/CharacterData.h"
#include "game/data/GameData.h"
#include "game/data/LEVEL.h"
#include "game/data/LevelData.h"
#include "game/economy/LevelRewardManager.h"
#include "game/economy/StaminaManager.h"
#include "game/economy/UILevelReward.h"
#include "game/fighter/BadLogic.h"
#include "tests/game/economy/RewardTestKit.h"

namespace game::testing {
namespace {

// The tests hand LevelRewardManager a map, a mode and the last level passed, then compare the
// number of boxes it reports with what changed in the wallet, the hero availability and the
// stamina. Repeated calls within one test matter, because a claim made by the first call decides
// what the next one may open. PopUps collects the pop-ups from the persistent scene, so a test can
// follow them from creation to closing.
class LevelRewardTest : public RewardTest {
 protected:
  static std::vector<UILevelReward*> PopUps() {
    std::vector<UILevelReward*> found;
    rf::SceneManager::Persistent().FindComponents(found, true);
    return found;
  }
};

// The shipped table: map1 Normal pays 400 gold after level 4, 10 gems after 9, 150 XP after 14.
TEST_F(LevelRewardTest, PassingLevelFourOpensItsBoxOnce) {
  rf::Object* hud = Root("HUD");
  EXPECT_EQ(LevelRewardManager::OpenDueBoxes("map1", MODE::Normal, 3, hud), 0) << "level 4 not passed yet";
  EXPECT_TRUE(LevelData::GetLevelReward("map1Normal_4"));
  EXPECT_EQ(LevelRewardManager::OpenDueBoxes("map1", MODE::Normal, 4, hud), 1);
  EXPECT_EQ(Gold(), 400);
  EXPECT_FALSE(LevelData::GetLevelReward("map1Normal_4"));
  // Level 8 is past the box of level 4 but short of the one at 9, so 0 here can only mean that the
  // first box stays claimed.
  EXPECT_EQ(LevelRewardManager::OpenDueBoxes("map1", MODE::Normal, 8, hud), 0) << "claimed for good";
  EXPECT_EQ(Gold(), 400);
  ASSERT_EQ(PopUps().size(), 1u);
  UILevelReward* popup = PopUps()[0];
  // Read before any frame has run, so the opening animation is still at its start.
  EXPECT_EQ(popup->Openness(), 0);
  Seconds(2);
  EXPECT_EQ(popup->Openness(), 1);
  EXPECT_TRUE(popup->rectReward->ActiveSelf());
  EXPECT_FALSE(popup->rectHero->ActiveSelf()) << "the first box of map 1 brings no hero";
  // Tap fails when the button is missing or covered, so this also proves that a player could reach
  // it.
  ASSERT_TRUE(Tap(UILevelReward::kOkButton));
  Seconds(1);
  EXPECT_TRUE(PopUps().empty());
}

TEST_F(LevelRewardTest, TheBoxAfterLevelNineMakesItsHeroAvailableOnce) {
  // Level 9 passes two boxes at once, 4 and 9, so one call pays both the gold and the gems.
  EXPECT_EQ(LevelRewardManager::OpenDueBoxes("map1", MODE::Normal, 9, Root("HUD")), 2);
  EXPECT_EQ(Gold(), 400);
  EXPECT_EQ(Gems(), 10);
  EXPECT_TRUE(CharacterData::GetCharacterAvailaibleUnlock("C5"));
  Seconds(2);
  // Two pop-ups exist here; counting the shown hero parts avoids relying on the order in which
  // they are found.
  int heroShown = 0;
  for (UILevelReward* popup : PopUps()) heroShown += popup->rectHero->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(heroShown, 1);
  // Hard pays again; the hero is already available, so its part is left out.
  EXPECT_EQ(LevelRewardManager::OpenDueBoxes("map1", MODE::Hard, 9, nullptr), 2);
  // Claims are kept per mode: the 10 gems from Normal remain and Hard adds 15, which makes 25.
  EXPECT_EQ(Gems(), 10 + 15);
}

TEST_F(LevelRewardTest, TheWinOpensTheBoxesItPassedButNotInTheTutorial) {
  // The tutorial call comes first with the same level, so the 1 that follows also proves that the
  // refused call left the box unclaimed.
  BadLogic::bTutorial = true;
  EXPECT_EQ(LevelRewardManager::OpenAfterWin(LEVEL{"map2", 2, MODE::Normal, 4}, nullptr), 0);
  BadLogic::bTutorial = false;
  EXPECT_EQ(LevelRewardManager::OpenAfterWin(LEVEL{"map2", 2, MODE::Normal, 4}, nullptr), 1);
  EXPECT_EQ(Gold(), 800);
  EXPECT_EQ(LevelRewardManager::OpenAfterWin(LEVEL{"map9", 9, MODE::Normal, 15}, nullptr), 0)
      << "no such map";
}

TEST_F(LevelRewardTest, AStaminaBoxMayGoAboveTheMaximum) {
  StaminaManager* stamina = StaminaManager::Instance();
  stamina->currentStamina = StaminaManager::MaxStamina();
  GameData::SetStamina(stamina->currentStamina);
  // map2 pays stamina after level 14: 40 in Normal.
  LevelRewardManager::OpenDueBoxes("map2", MODE::Normal, 14, nullptr);
  EXPECT_EQ(stamina->currentStamina, StaminaManager::MaxStamina() + 40);
}

TEST(LevelRewardHeroTest, EachBoxOffersItsHero) {
  EXPECT_FALSE(LevelRewardManager::unlockHero(1, 4).availaible);
  EXPECT_EQ(LevelRewardManager::unlockHero(1, 9).idHero, CharacterID::C5);
  EXPECT_EQ(LevelRewardManager::unlockHero(3, 14).idHero, CharacterID::C12);
  EXPECT_EQ(LevelRewardManager::unlockHero(5, 9).idHero, CharacterID::C17);
  EXPECT_FALSE(LevelRewardManager::unlockHero(5, 14).availaible);
  // Level 5 is not a box level, unlike 4, 9 and 14.
  EXPECT_FALSE(LevelRewardManager::unlockHero(2, 5).availaible);
  EXPECT_EQ(LevelRewardManager::BoxKey("map2", MODE::Hard, 9), "map2Hard_9");
}

}  // namespace
}  // namespace game::testing
