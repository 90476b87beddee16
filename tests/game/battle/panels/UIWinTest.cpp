// The win panel: the payout with the membership bonus, the star video, replay and next.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "game/battle/panels/PickStar.h"
#include "game/battle/panels/UIDoubleCoin.h"
#include "game/battle/panels/UIWin.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/economy/BattleStamina.h"
#include "game/economy/CoinManager.h"
#include "game/economy/StaminaManager.h"
#include "game/fighter/BadLogic.h"
#include "game/services/AllInOne.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Manager.h"
#include "tests/game/battle/panels/PanelFixture.h"
#include "tests/support/ForwardingStore.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// Feeds a battle result to the win panel through SetUp and reads back what changed in the wallet,
// the stored experience, the star record and the widgets. SetUp pays at once, so tests of the
// payout read Gold() before calling Win, and tests of a later video read it afterwards. Much of
// the input lies in static holders such as GameData, LevelData and LaunchOptions, which are set
// before the step that reads them. UIWinReplayTest adds the Manager for the tests that leave the
// panel through replay or next.
class UIWinTest : public testing::PanelTest {
 protected:
  UIWin* Win(int stars, int coin, int exp) {
    UIWin* win = Make<UIWin>(UIWin::kTemplatePath);
    win->SetUp(stars, coin, exp);
    return win;
  }
  static int Gold() { return CoinManager::Instance()->coin(); }
};

// The panel's own texts and buttons (everything but the title ribbon, which crowns its top
// edge on purpose) lie inside its frame, the video extras included.
TEST_F(UIWinTest, ItsTextsAndButtonsStayInsideTheFrame) {
  UIWin* win = Win(1, 300, 40);
  Frames(30);
  rf::Object* background = win->content->FindChild("Background");
  ASSERT_NE(background, nullptr);
  rf::Rect frame;
  ASSERT_TRUE(rf::SafeArea::WidgetBounds(*background, frame));
  for (const char* name : {"btnStarVideo", "btnCoinVideo", "animAddstar", "textCoin", "textCoinVip",
                           "textExp", "btnReplay", "btnNext", "IconCoin", "VipCaption"}) {
    rf::Object* part = win->content->FindDescendant(name);
    // The parts are looked up by name, so renaming one in the template must be followed in the
    // list above or the test stops here.
    ASSERT_NE(part, nullptr) << name;
    rf::Rect r;
    // A part without bounds to measure is passed over and does not count as a failure.
    if (!rf::SafeArea::WidgetBounds(*part, r)) continue;
    const float margin = 12;  // clear of the frame's gold edge
    // A Rect holds its centre and full size, so half the size leads to each edge. A frame 600 wide
    // centred on 0 runs from -300 to 300, and with the margin its parts must stay within -288 and
    // 288.
    EXPECT_GE(r.center.x - r.size.x / 2, frame.center.x - frame.size.x / 2 + margin) << name;
    EXPECT_LE(r.center.x + r.size.x / 2, frame.center.x + frame.size.x / 2 - margin) << name;
    EXPECT_GE(r.center.y - r.size.y / 2, frame.center.y - frame.size.y / 2 + margin) << name;
    EXPECT_LE(r.center.y + r.size.y / 2, frame.center.y + frame.size.y / 2 - margin) << name;
  }
}

// The credited sum is the reward plus the membership bonus, which the panel shows as two separate
// texts.
struct PayoutCase {
  int tier;
  int reward;
  int credited;
  const char* coinText;
  const char* vipText;
};

TEST_F(UIWinTest, PaysTheRewardWithTheMembershipBonus) {
  // Tier 4 pays double, so 300 brings a bonus of 300. Tier 5 pays threefold: 1500 brings 3000 more
  // and 4500 in all, and its texts also need the thousands separator.
  const PayoutCase cases[] = {
      {0, 300, 300, "+300", "+0"},
      {4, 300, 600, "+300", "+300"},
      {3, 100, 180, "+100", "+80"},  // rate 1.8: the bonus is the whole part
      {5, 1500, 4500, "+1,500", "+3,000"},
  };
  for (const PayoutCase& c : cases) {
    SCOPED_TRACE(c.tier);
    GameData::SetUserVip(c.tier);
    int before = Gold();
    UIWin* win = Win(2, c.reward, 40);
    // No frame has run since SetUp, so the money must be paid there and not when the opening or
    // the stars finish.
    EXPECT_EQ(Gold() - before, c.credited);
    EXPECT_EQ(win->textCoin->text, c.coinText);
    EXPECT_EQ(win->textCoinVip->text, c.vipText);
    EXPECT_EQ(win->textExp->text, "+40");
    rf::Object::Destroy(win->Owner());
    Frames(1);
  }
}

TEST_F(UIWinTest, ExperienceGoesToTheStoredPlayerWithoutALevelService) {
  GameData::SetPlayerExp(100);
  Win(3, 0, 55);
  EXPECT_EQ(GameData::PlayerExp(), 155);
}

TEST_F(UIWinTest, ExperienceIsHeldAtTheTopOfItsRangeAndANegativeStoreReadsAsZero) {
  // Ten below the limit, a plain addition of 55 would overflow a signed int, so the sum must be
  // held at INT_MAX.
  GameData::SetPlayerExp(INT_MAX - 10);
  rf::Object::Destroy(Win(3, 0, 55)->Owner());
  EXPECT_EQ(GameData::PlayerExp(), INT_MAX);
  Frames(1);
  // Written straight to the preferences, so that the game meets a negative value in its store. It
  // counts as 0, which makes the result 55 and not 15.
  rf::Prefs::SetInt("PlayerExp", -40);
  rf::LogCapture log;
  Win(3, 0, 55);
  EXPECT_EQ(GameData::PlayerExp(), 55);
  // The warning comes once: the payout replaces -40 with 55, and the read just above finds a valid
  // value.
  EXPECT_EQ(log.Count("key \"PlayerExp\" holds -40, below 0; reading 0"), 1);
}

// The payout of a win is one transaction: a game killed while it is written keeps none of it.
TEST_F(UIWinTest, AGameKilledDuringThePayoutKeepsNoPartOfIt) {
  testsupport::TempDir dir;
  const std::string path = dir.File("profile.db");
  { rf::PrefsStore::Open(path)->SetInt("COIN", 70); }
  // The killed run comes first because it must leave the file as it was, with 70 coins and no
  // experience. The second run, with -1, is never killed and shows that the same payout does land:
  // 70 + 200 = 270, and 40 experience.
  for (int writesBeforeDeath : {1, -1}) {
    SCOPED_TRACE(writesBeforeDeath);
    // The death has to end a whole process, so the payout runs in a child and the parent lives on
    // to inspect the file.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      testsupport::ForwardingStore store(rf::PrefsStore::Open(path));
      // Sends the child's preference writes through the store that counts them and dies.
      rf::Prefs::SetCurrent(&store);
      store.DieAfterWrites(writesBeforeDeath);
      Win(2, 200, 40);
      // Ends the child without running destructors or the rest of the test program. Code 5 marks a
      // payout that returned although the store should have died, and the parent's check for 0
      // then fails.
      _exit(writesBeforeDeath < 0 ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Opened only after the child has ended, so it shows what reached the disk.
    auto reopened = rf::PrefsStore::Open(path);
    EXPECT_EQ(reopened->GetInt("COIN", 0), writesBeforeDeath < 0 ? 270 : 70);
    EXPECT_EQ(reopened->GetInt("PlayerExp", 0), writesBeforeDeath < 0 ? 40 : 0);
  }
}

TEST_F(UIWinTest, ASecondSetUpDoesNotPayAgain) {
  int before = Gold();
  UIWin* win = Win(2, 200, 0);
  // The panel must remember that it has paid: a second payment would make the difference 400.
  win->SetUp(2, 200, 0);
  EXPECT_EQ(Gold() - before, 200);
}

TEST_F(UIWinTest, StarsLandAfterTheOpeningThenTheBannerHolds) {
  UIWin* win = Win(2, 100, 0);
  Seconds(0.2);  // opening
  EXPECT_TRUE(win->btnStarVideo->interactable);
  Seconds(1.5);
  EXPECT_EQ(win->bannerAnimation, "duy_tri2");
  EXPECT_TRUE(win->bannerLoop);
  // pickStars counts from zero, so two stars light entries 0 and 1 and leave 2 hidden.
  EXPECT_TRUE(win->pickStars[0]->Owner()->ActiveSelf());
  EXPECT_TRUE(win->pickStars[1]->Owner()->ActiveSelf());
  EXPECT_FALSE(win->pickStars[2]->Owner()->ActiveSelf());
}

TEST_F(UIWinTest, AStarVideoAddsTheThirdStarOnceAndStoresIt) {
  // The new star is stored under the current level, so map, mode and level here must match the
  // GetStarLevel query below.
  LevelData::CurrentLevel = LEVEL{"map2", 2, MODE::Hard, 4};
  UIWin* win = Win(2, 100, 0);
  Seconds(2);
  win->VideoAddStar();
  Seconds(1);
  EXPECT_EQ(win->numStar, 3);
  EXPECT_EQ(LevelData::GetStarLevel("map2", MODE::Hard, 4), 3);
  EXPECT_FALSE(win->btnStarVideo->interactable);
  EXPECT_FALSE(win->animAddstar->ActiveSelf());
  EXPECT_EQ(win->bannerAnimation, "duy_tri3");
  // Calling the method directly goes past the disabled button, so VideoAddStar itself has to
  // refuse a fourth star.
  win->VideoAddStar();
  Frames(2);
  EXPECT_EQ(win->numStar, 3);
}

TEST_F(UIWinTest, AStarVideoWithoutTheRewardChangesNothing) {
  LaunchOptions::ads = "skip";
  UIWin* win = Win(1, 100, 0);
  Seconds(1);
  win->VideoAddStar();
  Frames(2);
  EXPECT_EQ(win->numStar, 1);
  EXPECT_TRUE(win->btnStarVideo->interactable);
}

TEST_F(UIWinTest, TheCoinVideoPaysThreeHundred) {
  UIWin* win = Win(1, 0, 0);
  int before = Gold();
  win->ClickGetCoinVideo();
  EXPECT_EQ(Gold() - before, 300);
}

TEST_F(UIWinTest, DoubleCoinPaysTheRewardAgainAndRewritesTheGoldLine) {
  GameData::SetUserVip(4);
  UIWin* win = Win(3, 300, 0);
  Seconds(0.5);
  ASSERT_NE(win->tDoubleCoin, nullptr);
  EXPECT_TRUE(win->tDoubleCoin->Owner()->ActiveSelf());
  // Read after Win, which has already paid 600 at tier 4, so only the video's own payment is
  // measured.
  int before = Gold();
  win->tDoubleCoin->ClickDoubleCoin();
  EXPECT_FALSE(win->tDoubleCoin->btnDoubleCoin->Owner()->ActiveSelf());
  EXPECT_EQ(Gold(), before);  // pays a quarter second later
  Seconds(0.4);
  EXPECT_EQ(Gold() - before, 300);
  // The base reward doubles from 300 to 600, while the bonus in the text stays at 300. The wallet
  // likewise gains 300 and no second bonus.
  EXPECT_EQ(win->CoinDouble, 600);
  EXPECT_EQ(win->coinRichText, "600<color=#ffffffff> +300 </color> <color=#ffffffff>(VIP4)</color>");
  // The button is hidden by now, but a direct call must still not pay twice.
  win->tDoubleCoin->ClickDoubleCoin();
  Seconds(0.4);
  EXPECT_EQ(Gold() - before, 300);
}

TEST_F(UIWinTest, DoubleCoinIsUnusableWithoutAVideo) {
  LaunchOptions::ads = "unavailable";
  UIWin* win = Win(3, 300, 0);
  Seconds(0.5);
  EXPECT_FALSE(win->tDoubleCoin->btnDoubleCoin->interactable);
}

class UIWinReplayTest : public UIWinTest {
 protected:
  void SetUp() override {
    UIWinTest::SetUp();
    // Called for its effect alone: the manager has to exist before a test clicks replay or next.
    Manager::Instance();
  }
};

TEST_F(UIWinReplayTest, ReplaySpendsFiveStaminaAndReloadsTheBattle) {
  LevelData::CurrentLevel = LEVEL{"map1", 1, MODE::Normal, 7};
  UIWin* win = Win(2, 0, 0);
  StaminaManager::Instance();
  Frames(1);
  BadLogic::PAUSE(game::PauseHolder::ResultPanel);
  win->btnReplay->Click();
  EXPECT_EQ(rf::Time::TimeScale(), 1);
  // Stamina starts at 40 here. The 35 left and the 5 held still add up to it, so the price is set
  // aside first and counts as spent only once the battle starts.
  EXPECT_EQ(StaminaManager::Instance()->currentStamina, 35);
  EXPECT_EQ(rf::Prefs::GetInt("Stamina", -1), 35);
  EXPECT_EQ(BattleStamina::Held(), 5) << "held until the battle starts";
  Seconds(0.5);
  EXPECT_TRUE(rf::SceneManager::IsLoaded("Main"));
  EXPECT_EQ(LevelData::CurrentLevel->Level, 7);
  EXPECT_FALSE(rf::Prefs::HasKey(BattleStamina::kHeldKey)) << "spent once the replayed battle started";
}

TEST_F(UIWinReplayTest, ReplayWithFourStaminaOnlyUnpausesAndShowsTheShortage) {
  // One short of the price of five, the nearest amount that must be refused.
  SetStamina(4);
  UIWin* win = Win(2, 0, 0);
  StaminaManager::Instance();
  Frames(1);
  BadLogic::PAUSE(game::PauseHolder::ResultPanel);
  win->btnReplay->Click();
  // The pause is lifted even though the replay is refused.
  EXPECT_EQ(rf::Time::TimeScale(), 1);
  EXPECT_EQ(StaminaManager::Instance()->currentStamina, 4);
  Seconds(0.5);
  EXPECT_FALSE(rf::SceneManager::IsLoaded("Main"));
  // The shortage panel opens under the manager's object, not under the win panel, so it is
  // searched for there.
  EXPECT_NE(Manager::Instance()->Owner()->FindDescendant("UINotEnoughStamina"), nullptr);
}

TEST_F(UIWinReplayTest, NextGoesToTheLevelSelection) {
  UIWin* win = Win(2, 0, 0);
  BadLogic::PAUSE(game::PauseHolder::ResultPanel);
  win->btnNext->Click();
  EXPECT_TRUE(AllInOne::Instance().backToSelectLevel);
  EXPECT_TRUE(BadLogic::bNext);
  EXPECT_EQ(rf::Time::TimeScale(), 1);
}

TEST_F(UIWinReplayTest, InTheTutorialReplayAndNextBothEndTheTutorial) {
  for (bool next : {false, true}) {
    SCOPED_TRACE(next);
    // Set again on each pass, since the click before has cleared it.
    BadLogic::bTutorial = true;
    UIWin* win = Win(3, 1000, 0);
    (next ? win->btnNext : win->btnReplay)->Click();
    EXPECT_FALSE(BadLogic::bTutorial);
    // Outside the tutorial, next sets bNext; here it must stay false. Stamina also stays at the
    // full 40, so a replay from the tutorial costs nothing.
    EXPECT_FALSE(BadLogic::bNext);
    EXPECT_EQ(StaminaManager::Instance()->currentStamina, 40);
    rf::Object::Destroy(win->Owner());
    Frames(1);
  }
}

}  // namespace
}  // namespace game
