// The small pieces: the enemy status icon's looks, a star's landing, the survival skip offer,
// the K.O. banner and the hero trial's answers.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/PickStar.h"
#include "game/battle/panels/StarShape.h"
#include "game/battle/panels/UIEnemyStatus.h"
#include "game/battle/panels/UIKO.h"
#include "game/battle/panels/UISkipFight.h"
#include "game/battle/panels/UITryHero.h"
#include "game/data/CharacterData.h"
#include "game/data/SurvivalData.h"
#include "game/economy/CharacterUI.h"
#include "game/economy/CoinManager.h"
#include "game/fighter/BadLogic.h"
#include "tests/game/battle/panels/PanelFixture.h"

namespace game {
namespace {

using SmallPanelsTest = testing::PanelTest;

// Each row pairs a setter with the marks it must leave on. Disable and Active both keep rectActive
// on and differ in rectDisable alone.
TEST_F(SmallPanelsTest, EnemyStatusLooks) {
  struct Look {
    void (UIEnemyStatus::*set)();
    bool current, active, disable;
  };
  const Look looks[] = {
      {&UIEnemyStatus::Current, true, false, false},
      {&UIEnemyStatus::Disable, false, true, true},
      {&UIEnemyStatus::Active, false, true, false},
  };
  UIEnemyStatus* status = Make<UIEnemyStatus>(UIEnemyStatus::kTemplatePath);
  CharacterUI hero;
  hero.Name = "Brute";
  // Leaves a state for Setup to undo; on a fresh icon the checks below might pass without Setup
  // doing anything.
  status->Current();
  status->Setup(hero);  // back to waiting
  EXPECT_FALSE(status->rectCurrent->ActiveSelf());
  EXPECT_TRUE(status->rectActive->ActiveSelf());
  EXPECT_EQ(status->textInitial->text, "B");
  // One icon goes through all the rows, so each setter must also clear what the one before
  // switched on: Disable turns off the current mark, and Active turns off the disable mark.
  for (const Look& look : looks) {
    (status->*look.set)();
    EXPECT_EQ(status->rectCurrent->ActiveSelf(), look.current);
    EXPECT_EQ(status->rectActive->ActiveSelf(), look.active);
    EXPECT_EQ(status->rectDisable->ActiveSelf(), look.disable);
  }
}

TEST_F(SmallPanelsTest, AStarLandsAfterItsDelayAndCallsBackOnce) {
  rf::Object* object = hud->CreateChild("Star");
  auto* shape = object->AddComponent<StarShape>();
  auto* star = object->AddComponent<PickStar>();
  star->img = shape;
  // Starts hidden, so that the ActiveSelf check after Play proves that Play itself switches the
  // object on.
  object->SetActive(false);
  int calls = 0;
  star->Play(0.5f, [&] { ++calls; });
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(shape->color.a, 0);
  // The delay is 0.5 seconds. At 0.4 the star is still transparent, at 0.6 it is larger than its
  // final size, and at 0.9 it has landed at scale 1, fully opaque, with its callback made.
  Seconds(0.4);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(shape->color.a, 0);
  Seconds(0.2);
  EXPECT_GT(object->LocalScale().x, 1);
  Seconds(0.3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(shape->color.a, 255);
  EXPECT_EQ(object->LocalScale().x, 1);
  Seconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(SmallPanelsTest, SkipOfferOpensFromTurnTen) {
  struct Case {
    int turn;
    bool noOffer;
    const char* high;
  };
  // ShowPopup returns true when there is nothing to offer. The label shows the stored turn plus
  // one, so 10 reads as 11, and it stays empty below the threshold.
  const Case cases[] = {{9, true, ""}, {10, false, "Hightest Turn:  11"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    SurvivalData::SetTurnHigh(c.turn);
    SurvivalData::SetGemSkip(1200);
    UISkipFight* skip = Make<UISkipFight>(UISkipFight::kTemplatePath);
    Frames(1);
    EXPECT_EQ(skip->ShowPopup(), c.noOffer);
    EXPECT_EQ(skip->textHigh->text, c.high);
    if (!c.noOffer) {
      EXPECT_EQ(skip->textGem->text, "Spend 1,200");
    }
    // The old panel gets a frame to go before the next case makes its own.
    rf::Object::Destroy(skip->Owner());
    Frames(1);
  }
}

TEST_F(SmallPanelsTest, SkipOfferSpendsGemsOnlyWhenTheyCover) {
  struct Case {
    int gems;
    int after;
    bool skip;
  };
  // With a price of 200, 100 gems are too few and stay, while 300 drop to 100. Both cases end on
  // the same balance, so bSkip is what tells a refusal from a purchase.
  const Case cases[] = {{100, 100, false}, {300, 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gems);
    // The flag is static and would carry over from an earlier case, so it is cleared before each
    // offer.
    SurvivalData::bSkip = false;
    // Turn 12 is past the threshold of ten, so the gems alone decide the outcome.
    SurvivalData::SetTurnHigh(12);
    SurvivalData::SetGemSkip(200);
    CoinManager::Instance()->PurchaseGem(c.gems - CoinManager::Instance()->Gem(), false);
    UISkipFight* skip = Make<UISkipFight>(UISkipFight::kTemplatePath);
    Frames(1);
    skip->ShowPopup();
    skip->ClickOK();
    Seconds(0.4);
    EXPECT_EQ(CoinManager::Instance()->Gem(), c.after);
    EXPECT_EQ(SurvivalData::bSkip, c.skip);
    rf::Object::Destroy(skip->Owner());
    Frames(1);
  }
}

TEST_F(SmallPanelsTest, KOBannerGoesAfterThreeSeconds) {
  UIKO* ko = Make<UIKO>(UIKO::kTemplatePath);
  // The banner removes itself, so its life is followed through a Ref and not through ko, which
  // dangles afterwards.
  rf::Ref<rf::Object> banner(ko->Owner());
  Seconds(3);
  EXPECT_TRUE(banner);
  Seconds(1);
  EXPECT_FALSE(banner);
}

TEST_F(SmallPanelsTest, TrialAnswersSetTheHeroFlag) {
  EXPECT_EQ(UITryHero::HeroNumber("C5"), 5);
  EXPECT_EQ(UITryHero::HeroNumber("C12"), 12);
  // An empty ID and a number outside the heroes' range both fall back to hero 1.
  EXPECT_EQ(UITryHero::HeroNumber(""), 1);
  EXPECT_EQ(UITryHero::HeroNumber("C99"), 1);
  CharacterData::TryCharacterID = "C5";
  for (bool unlock : {false, true}) {
    BadLogic::bTryLevel = true;
    // Starts at the opposite of the expected value, so the final check passes only if the answer
    // wrote the flag: Unlock must turn false into true, Later true into false.
    BadLogic::bTryHero = !unlock;
    UITryHero* trial = Make<UITryHero>(UITryHero::kTemplatePath);
    // Hero numbers count from one and Load counts from zero, so "C5" is entry 4.
    EXPECT_EQ(trial->textName->text, CharacterUI::Load(4).Name);
    unlock ? trial->Unlock() : trial->Later();
    EXPECT_EQ(BadLogic::bTryHero, unlock);
    EXPECT_FALSE(BadLogic::bTryLevel);
  }
}

}  // namespace
}  // namespace game
