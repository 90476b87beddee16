// The reward loops as a player meets them over several days: the executable run headless with
// the bot on consecutive game-clock days, the membership reached at a start, the video ladder
// with videos watched or skipped.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/Spawner.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::RunGame;

class RewardsScenarioTest : public ::testing::Test {
 protected:
  // One headless run of the game on the given day (09:00 game clock), with the bot unless told.
  void Play(const std::string& day, const std::string& extra = "", double seconds = 120, bool bot = true) {
    testsupport::GameRun run =
        RunGame(std::string("--headless ") + (bot ? "--autoplay" : "") + " --seed 3 --now " + day +
                "T09:00:00 --seconds " + std::to_string(seconds) + " --profile " + profile + " --trace " +
                trace + " " + extra);
    ASSERT_EQ(run.status, 0) << run.output;
  }
  int Get(const std::string& key) {
    testsupport::GameRun run = RunGame("prefs get " + key + " --profile " + profile);
    return run.status == 0 ? std::stoi(run.output) : 0;
  }
  void Set(const std::string& key, int value) {
    ASSERT_EQ(RunGame("prefs set " + key + " int " + std::to_string(value) + " --profile " + profile).status,
              0);
  }
  int TraceCount(const std::string& fragment) const {
    std::string text = testsupport::ReadFile(trace);
    int n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
  }
  size_t TracePosition(const std::string& fragment) const {
    return testsupport::ReadFile(trace).find(fragment);
  }

  testsupport::TempDir dir;
  std::string profile = dir.File("profile.db");
  std::string trace = dir.File("trace.jsonl");
};

TEST_F(RewardsScenarioTest, ThreeDaysOfPlayClaimEachLoginRewardOnceAndAFourthRunPaysNothing) {
  // A fresh profile: the first run plays the tutorial fight, then the bot goes on in the menu.
  Play("2026-12-20", "--ads skip");
  EXPECT_EQ(Get("DayRewarded_day1"), 1);
  EXPECT_EQ(TraceCount("DailyManager: day 1 pays +10 gems"), 1);
  EXPECT_EQ(TraceCount("AutoPlay taps btnDay"), 1);
  EXPECT_GE(Get("GEM"), 10);
  Play("2026-12-21", "--ads skip");
  EXPECT_EQ(Get("DayRewarded_day2"), 1);
  EXPECT_EQ(TraceCount("DailyManager: day 2 pays +500 gold"), 1);
  EXPECT_EQ(TraceCount("AutoPlay taps btnDay"), 1);
  Play("2026-12-22", "--ads skip");
  EXPECT_EQ(Get("DayRewarded_day3"), 1);
  EXPECT_EQ(TraceCount("DailyManager: day 3 pays +15 gems"), 1);
  EXPECT_EQ(Get("DayCount"), 3);
  EXPECT_GE(Get("GEM"), 10 + 15);
  Play("2026-12-22", "--ads skip");
  EXPECT_EQ(TraceCount("AutoPlay taps btnDay"), 0);
  EXPECT_EQ(TraceCount("DailyManager: day"), 0) << "the day was paid already";
  // A clock set back finds the highest day again, already paid.
  Play("2026-12-21", "--ads skip");
  EXPECT_EQ(Get("DayCount"), 3);
  EXPECT_EQ(TraceCount("DailyManager: day"), 0);
}

TEST_F(RewardsScenarioTest, FiveHundredMembershipGemsReachRankOneAtTheNextStart) {
  Set("bStartTutorial", 1);
  Set("TotalGemCount", 500);
  Play("2026-12-20", "--scene Menu", 10, false);
  EXPECT_EQ(Get("UserVip"), 1);
  EXPECT_EQ(Get("VipUnlock1"), 1);
  EXPECT_EQ(TraceCount("USER_VIP_1"), 1);
  EXPECT_EQ(Get("SurvivalDataCountPlayVip"), 1) << "rank 1 adds one survival entry";
  EXPECT_EQ(Get("Stamina"), 150) << "the rank's stamina maximum";
  Play("2026-12-20", "--scene Menu", 10, false);
  EXPECT_EQ(TraceCount("USER_VIP_1"), 0) << "announced once";
}

TEST_F(RewardsScenarioTest, TheVideoLadderPaysItsFiveStepsInOrderAndStartsOverTheNextDay) {
  Set("bStartTutorial", 1);
  Play("2026-12-20", "--scene Menu --ads skip", 30);
  EXPECT_EQ(Get("VideoRewardData_CountVideo"), 0) << "skipped videos pay nothing";
  EXPECT_EQ(TraceCount("AutoPlay taps btnVideoRung"), 0);
  int goldBefore = Get("COIN");
  // Long enough for the ladder, short of the pay of the battle the bot goes on to.
  Play("2026-12-20", "--scene Menu --ads complete", 30);
  EXPECT_EQ(Get("VideoRewardData_CountVideo"), 5);
  size_t previous = 0;
  for (int rung = 1; rung <= 5; ++rung) {
    size_t at = TracePosition("AutoPlay taps btnVideoRung" + std::to_string(rung));
    ASSERT_NE(at, std::string::npos) << rung;
    EXPECT_GT(at, previous) << "rung " << rung << " after the one before";
    previous = at;
  }
  EXPECT_EQ(Get("COIN") - goldBefore, 109 + 322);
  Play("2026-12-21", "--scene Menu --ads complete", 40);
  EXPECT_EQ(TraceCount("AutoPlay taps btnVideoRung1"), 1) << "a new day, a new ladder";
  EXPECT_EQ(Get("VideoRewardData_CountVideo"), 5);
}

TEST_F(RewardsScenarioTest, AWonBattleCountsItsKillsAndStarsForTheAchievements) {
  testsupport::GameRun run = RunGame(
      "--headless --autoplay --seed 3 --scene Main --level map1/Normal/1 --hero C1 "
      "--seconds 20 --profile " +
      profile);
  ASSERT_EQ(run.status, 0) << run.output;
  // 20 s: the skill lesson, the finishing skill, the win and the campaign step after it; not yet
  // the next battle.
  ASSERT_EQ(Get("MaxLevelUnlock_map1_Normal"), 2) << "the bot wins the level";
  EXPECT_EQ(Get("AchievementData_GetCurrentTarget_Warrior"),
            game::Spawner::Load("map1", game::MODE::Normal, 1).levelConfig.numberEnemy)
      << "every enemy of its queue";
  EXPECT_EQ(Get("AchievementData_GetCurrentTarget_Perfection11"), Get("StarLevel_1_map1_Normal"));
  EXPECT_GE(Get("AchievementData_GetCurrentTarget_Perfection11"), 1);
}

}  // namespace
