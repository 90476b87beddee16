// The revival offers: a countdown of real time while the game is paused, and exactly one
// answer reaching the battle's manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/CampaignManager.h"
#include "game/battle/panels/UIRevivalCampaign.h"
#include "game/economy/CoinManager.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/LaunchOptions.h"
#include "game/survival/SurvivalManager.h"
#include "game/survival/UIRevival.h"
#include "tests/game/battle/panels/PanelFixture.h"

namespace game {
namespace {

// Makes a revival offer, lets time pass or clicks one of its buttons, and compares the answers
// that came back with the expected list. Both fixtures append each callback to a vector, so a
// missing answer and a doubled one fail alike. RevivalTest listens through CampaignManager and
// pauses the game before each test, while SurvivalRevivalTest listens through SurvivalManager's
// cbRevival and leaves time running. The listener is in place before an offer is made, so that
// even an early answer would be counted.
class RevivalTest : public testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    campaign = Root("Campaign")->AddComponent<CampaignManager>();
    campaign->RegisterRevival([this](bool revive) { answers.push_back(revive); });
    BadLogic::PAUSE(game::PauseHolder::Revival);
  }
  UIRevivalCampaign* Offer() {
    UIRevivalCampaign* offer = Make<UIRevivalCampaign>(UIRevivalCampaign::kTemplatePath);
    Seconds(0.3);  // opened, counting
    return offer;
  }
  CampaignManager* campaign = nullptr;
  std::vector<bool> answers;
};

TEST_F(RevivalTest, TheCountdownRunsOnRealTimeWhilePausedAndEndsInOneNonRevival) {
  UIRevivalCampaign* offer = Offer();
  // Tells after the countdown whether the panel is gone, which the raw offer pointer could not do
  // once its object is destroyed.
  rf::Ref<rf::Object> panel(offer->Owner());
  ASSERT_EQ(rf::Time::TimeScale(), 0);
  EXPECT_EQ(offer->txtTime->text, "7");
  Seconds(1.2);
  EXPECT_EQ(offer->txtTime->text, "6");
  Seconds(3);
  EXPECT_EQ(offer->txtTime->text, "3");
  EXPECT_TRUE(answers.empty());
  // The panel answers and goes when the countdown ends: its label is read only while it lives.
  rf::Ref<rf::Label> time(offer->txtTime);
  std::string lastShown;
  for (int frame = 0; frame < 180; ++frame) {
    // Reading before the frame runs keeps the last text shown even when that same frame takes the
    // label away.
    if (time) lastShown = time->text;
    Frames(1);
  }
  EXPECT_EQ(lastShown, "0");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(rf::Time::TimeScale(), 1);
  // Another second gives the panel time to go and a late second answer time to show up.
  Seconds(1);
  EXPECT_FALSE(panel);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(RevivalTest, AnswersReachTheCampaign) {
  struct Case {
    const char* ads;
    bool video;  // the video button, else skip
    std::vector<bool> answers;
  };
  const Case cases[] = {
      {"complete", true, {true}},
      {"complete", false, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.video);
    answers.clear();
    LaunchOptions::ads = c.ads;
    UIRevivalCampaign* offer = Offer();
    (c.video ? offer->btnVideo : offer->btnSkip)->Click();
    Seconds(0.5);  // the panel closes, then the answer
    EXPECT_EQ(answers, c.answers);
    // Eight seconds outlast a countdown from 7, so one still running after the click would add a
    // second answer here.
    Seconds(8);
    EXPECT_EQ(answers, c.answers);
  }
}

TEST_F(RevivalTest, AVideoWithoutTheRewardGivesTheOfferBack) {
  LaunchOptions::ads = "skip";
  UIRevivalCampaign* offer = Offer();
  Seconds(2);
  offer->btnVideo->Click();
  Frames(2);
  EXPECT_FALSE(offer->bRevival);
  EXPECT_TRUE(offer->btnVideo->interactable);
  EXPECT_FALSE(offer->rectBlock->ActiveSelf());
  EXPECT_TRUE(answers.empty());
  // The offer is about 2.3 seconds old at the click, so some 4.7 of its 7 remain. Six more seconds
  // end a countdown that resumes, but would be too short for one that started again from 7.
  Seconds(6);
  EXPECT_EQ(answers, std::vector<bool>{false});
}

class SurvivalRevivalTest : public testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    survival = Root("Survival")->AddComponent<SurvivalManager>();
    survival->cbRevival = [this](bool revive) { answers.push_back(revive); };
  }
  SurvivalManager* survival = nullptr;
  std::vector<bool> answers;
};

TEST_F(SurvivalRevivalTest, GemsReviveWhenTheyCoverThePrice) {
  struct Case {
    int gems;
    int gemsAfter;
    std::vector<bool> answers;
  };
  // The price is 50: 80 gems leave 30 and revive, while 49 are one short, stay untouched and give
  // no answer.
  const Case cases[] = {{80, 30, {true}}, {49, 49, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gems);
    answers.clear();
    // Adding the difference brings the balance to c.gems whatever the case before left: after the
    // first case it is 30, so 19 are added to reach 49.
    CoinManager::Instance()->PurchaseGem(c.gems - CoinManager::Instance()->Gem(), false);
    UIRevival* offer = Make<UIRevival>(UIRevival::kTemplatePath);
    Seconds(0.3);
    EXPECT_EQ(offer->textGem->text, "50");
    offer->btnGem->Click();
    Seconds(9);  // short of gems the countdown has stopped: no answer until a skip
    EXPECT_EQ(CoinManager::Instance()->Gem(), c.gemsAfter);
    EXPECT_EQ(answers, c.answers);
    // Only the refused offer is touched again; it has not answered, so its skip button must still
    // work.
    if (answers.empty()) {
      offer->btnSkip->Click();
      Seconds(0.5);
      EXPECT_EQ(answers, std::vector<bool>{false});
    }
  }
}

}  // namespace
}  // namespace game
