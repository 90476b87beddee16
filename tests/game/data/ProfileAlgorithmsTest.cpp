// The profile rules beyond plain keys: campaign progress, stars and achievements, latches,
// tutorials and their events, daily resets, membership entries and hero ids.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/AchievementData.h"
#include "game/data/CharacterData.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/OnceKey.h"
#include "game/data/SurvivalData.h"
#include "game/data/TutorialData.h"
#include "game/data/VipMemberData.h"
#include "tests/engine/content/TempResourceRoot.h"

namespace game {
namespace {

using A = AchievementType;

// Gives each test an empty profile in memory and records the names of analytics events in the
// order they are sent. The store that was current before is put back afterwards, so other tests
// find the state they had.
class ProfileAlgorithmsTest : public testing::Test {
 protected:
  void SetUp() override {
    // This has to be read before SetCurrent replaces the store, or there would be nothing to
    // restore.
    previous_ = &rf::Prefs::Current();
    store_ = rf::PrefsStore::OpenInMemory();
    rf::Prefs::SetCurrent(store_.get());
    // The callback captures this, so it must not outlive the fixture; TearDown disconnects it for
    // that reason.
    observer_ = rf::Analytics::AddObserver([this](std::string_view name) { events_.emplace_back(name); });
  }
  void TearDown() override {
    observer_.Disconnect();
    rf::Prefs::SetCurrent(previous_);
  }

  // The default of -99 tells a missing key from a stored 0, which matters where a flag is cleared
  // by writing 0.
  int Stored(const std::string& key) { return store_->GetInt(key, -99); }

  std::unique_ptr<rf::PrefsStore> store_;
  rf::PrefsStore* previous_ = nullptr;
  std::vector<std::string> events_;
  rf::Connection observer_;
};

// Only a higher level is written: 3 over 5 leaves 5, and 6 over 5 gives 6. Setting 0 on an empty
// profile must not even create the key.
TEST_F(ProfileAlgorithmsTest, MaxLevelUnlockNeverDecreases) {
  struct Case {
    int stored, set, expected;
  };
  for (Case c : {Case{5, 3, 5}, Case{5, 5, 5}, Case{5, 6, 6}, Case{0, 1, 1}, Case{0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.stored) + " <- " + std::to_string(c.set));
    // A stored level of 0 is represented by a missing key, so the value left by the preceding case
    // has to go first.
    store_->DeleteKey("MaxLevelUnlock_map2_Hard");
    if (c.stored != 0) store_->SetInt("MaxLevelUnlock_map2_Hard", c.stored);
    LevelData::SetMaxLevelUnlock("map2", MODE::Hard, c.set);
    EXPECT_EQ(store_->GetInt("MaxLevelUnlock_map2_Hard", 0), c.expected);
    EXPECT_EQ(store_->HasKey("MaxLevelUnlock_map2_Hard"), c.expected != 0)
        << "a level not above the stored one writes nothing";
  }
}

// GetMaxLevelUnlock is more than a read: a result other than 0 also marks that map and mode as
// opened. The order of the calls below therefore matters, with GetModeUnlocked asked once before
// the read and once after it.
TEST_F(ProfileAlgorithmsTest, ReadingANonZeroMaxLevelMarksTheModeOpened) {
  EXPECT_EQ(LevelData::GetMaxLevelUnlock("map3", MODE::SrazyHard), 0);
  EXPECT_FALSE(store_->HasKey("GetModeUnlocked_map3_SrazyHard")) << "zero marks nothing";

  store_->SetInt("MaxLevelUnlock_map3_SrazyHard", 2);  // written by nothing that opened the mode
  EXPECT_FALSE(LevelData::GetModeUnlocked("map3", MODE::SrazyHard));
  EXPECT_EQ(LevelData::GetMaxLevelUnlock("map3", MODE::SrazyHard), 2);
  EXPECT_TRUE(LevelData::GetModeUnlocked("map3", MODE::SrazyHard));
  EXPECT_FALSE(LevelData::GetModeUnlocked("map3", MODE::Hard));
}

// Progress grows by the stars gained over the stored best: 1, then 3 after the step from 1 to 3,
// then 5 with two stars on level 4. The key "22" stands for map 2 on Hard, as PerfectionIndex
// builds it.
TEST_F(ProfileAlgorithmsTest, PerfectionProgressIsTheSumOfBestStars) {
  LevelData::SetStarLevel("map2", MODE::Hard, 1, 1);
  EXPECT_EQ(AchievementData::GetCurrentValue(A::Perfection, "22"), 1);
  LevelData::SetStarLevel("map2", MODE::Hard, 1, 3);  // 1 -> 3 adds 2
  EXPECT_EQ(AchievementData::GetCurrentValue(A::Perfection, "22"), 3);
  LevelData::SetStarLevel("map2", MODE::Hard, 1, 2);  // fewer stars: nothing
  LevelData::SetStarLevel("map2", MODE::Hard, 1, 3);  // the same: nothing
  EXPECT_EQ(LevelData::GetStarLevel("map2", MODE::Hard, 1), 3);
  LevelData::SetStarLevel("map2", MODE::Hard, 4, 2);
  EXPECT_EQ(AchievementData::GetCurrentValue(A::Perfection, "22"), 5);
  // Another mode of the same map keeps its own sum.
  LevelData::SetStarLevel("map2", MODE::Nightmare, 1, 1);
  EXPECT_EQ(AchievementData::GetCurrentValue(A::Perfection, "24"), 1);
  EXPECT_EQ(AchievementData::GetCurrentValue(A::Perfection, "22"), 5);
}

// Stars on level 15 set the achievement to the map's number. It is neither a sum nor a maximum, so
// the value goes 1, 3 and back to 1, while the stored best stars stay at 3.
TEST_F(ProfileAlgorithmsTest, LastLevelWonSetsTheMapCompletionAchievementOfItsMode) {
  struct Case {
    MODE mode;
    A type;
  };
  for (Case c : {Case{MODE::Normal, A::NewPlayer}, Case{MODE::Hard, A::HardPlayer},
                 Case{MODE::SrazyHard, A::SrazyPlayer}, Case{MODE::Nightmare, A::NighmatePlayer}}) {
    SCOPED_TRACE(std::string(EnumName(c.mode)));
    LevelData::SetStarLevel("map1", c.mode, 15, 3);
    EXPECT_EQ(AchievementData::GetCurrentValue(c.type, ""), 1);
    LevelData::SetStarLevel("map3", c.mode, 15, 2);
    EXPECT_EQ(AchievementData::GetCurrentValue(c.type, ""), 3);
    // Replaying level 15 of an earlier map sets the progress back, even with no new stars.
    LevelData::SetStarLevel("map1", c.mode, 15, 1);
    EXPECT_EQ(AchievementData::GetCurrentValue(c.type, ""), 1);
    EXPECT_EQ(LevelData::GetStarLevel("map1", c.mode, 15), 3);
  }
  // No star at level 15, or a level before it: no completion.
  LevelData::SetStarLevel("map4", MODE::Normal, 15, 0);
  LevelData::SetStarLevel("map5", MODE::Normal, 14, 3);
  // The loop left the Normal achievement at 1, so a completion wrongly counted for map4 or map5
  // would show as 4 or 5.
  EXPECT_EQ(AchievementData::GetCurrentValue(A::NewPlayer, ""), 1);
  // A map number outside 1 … 5 counts for nothing.
  LevelData::CheckAcheivementData("map9", MODE::Normal);
  EXPECT_EQ(AchievementData::GetCurrentValue(A::NewPlayer, ""), 1);
}

// The index is ten times the map number plus the mode number, so map5 on Nightmare gives 50 + 4 =
// 54. An id it cannot read a map number from gives 0 and a log line.
TEST_F(ProfileAlgorithmsTest, PerfectionIndexIsMapNumberThenModeNumber) {
  EXPECT_EQ(LevelData::PerfectionIndex("map2", MODE::Hard), 22);
  EXPECT_EQ(LevelData::PerfectionIndex("map1", MODE::Normal), 11);
  EXPECT_EQ(LevelData::PerfectionIndex("map5", MODE::Nightmare), 54);
  rf::LogCapture log;
  EXPECT_EQ(LevelData::PerfectionIndex("arena", MODE::Hard), 0);
  EXPECT_TRUE(log.Contains("map id \"arena\""));
  // A malformed map id still keeps its stars but adds no Perfection progress.
  LevelData::SetStarLevel("arena", MODE::Hard, 1, 2);
  EXPECT_EQ(LevelData::GetStarLevel("arena", MODE::Hard, 1), 2);
  // SetStarLevel must not collect the stars of such a map under the index 0.
  EXPECT_EQ(AchievementData::GetCurrentValue(A::Perfection, "0"), 0);
}

// Asking a latch also sets it: the first call stores 1 and answers true, later ones answer false.
// A caller must therefore not ask merely to look, since that uses up the one true answer.
TEST_F(ProfileAlgorithmsTest, LatchesAnswerTrueOnce) {
  EXPECT_TRUE(LevelData::LevelStart());
  EXPECT_FALSE(LevelData::LevelStart());
  EXPECT_FALSE(LevelData::LevelStart());
  EXPECT_TRUE(GameData::StaminaStart());
  EXPECT_FALSE(GameData::StaminaStart());
  EXPECT_EQ(Stored("LevelStart"), 1);
  EXPECT_EQ(Stored("StaminaStart"), 1);

  EXPECT_TRUE(OnceKey::Check("Key_A"));
  EXPECT_FALSE(OnceKey::Check("Key_A"));
  EXPECT_TRUE(OnceKey::Check("Key_B"));
  // Any value already stored counts as used, not just 1, and the check leaves it as it was.
  store_->SetInt("Key_C", 2);
  EXPECT_FALSE(OnceKey::Check("Key_C"));
  EXPECT_EQ(Stored("Key_C"), 2);
}

// The result is true unless the fight flag is set and the star flag is not, so 1 and 0 is the
// single false case.
TEST_F(ProfileAlgorithmsTest, StarTutorialCountsAsDoneWhileTheFightTutorialIsNot) {
  struct Case {
    int fight, star;
    bool expected;
  };
  for (Case c : {Case{0, 0, true}, Case{0, 1, true}, Case{1, 0, false}, Case{1, 1, true}}) {
    store_->SetInt("bCompleteFight", c.fight);
    store_->SetInt("bCompleteStar", c.star);
    EXPECT_EQ(TutorialData::bCompleteStar(), c.expected) << c.fight << c.star;
  }
}

// The setters are plain functions, so a table of pointers can put all seven through the same
// steps. The start tutorial is the one completed by false.
TEST_F(ProfileAlgorithmsTest, EachTutorialEventIsSentOncePerInstallation) {
  struct Case {
    void (*set)(bool);
    bool done;  // the value that completes it
    const char* event;
  };
  const Case cases[] = {
      {TutorialData::SetbStartTutorial, false, "CompleteTutorial_Start"},
      {TutorialData::SetbPowCompleted, true, "CompleteTutorial_Pow"},
      {TutorialData::SetbCompleteFight, true, "CompleteTutorial_Fight"},
      {TutorialData::SetbCompleteStar, true, "CompleteTutorial_Star"},
      {TutorialData::SetbCompleteUpgrade, true, "CompleteTutorial_Upgrade"},
      {TutorialData::SetbCompleteAchievement, true, "CompleteTutorial_Achievement"},
      {TutorialData::SetbBuyHeroOnLose, true, "CompleteTutorial_BuyHeroOnLose"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    events_.clear();
    c.set(!c.done);
    EXPECT_TRUE(events_.empty()) << "not done yet: no event";
    // The flag is completed, completed again, taken back and completed once more, and still one
    // event is sent. The flag itself cannot serve as the record of that, because it is cleared in
    // between; the sent state has to be kept apart from it.
    c.set(c.done);
    c.set(c.done);
    c.set(!c.done);
    c.set(c.done);
    EXPECT_EQ(events_, std::vector<std::string>{c.event});
  }
  events_.clear();
  // This setter sends no event even when it completes, so it has no entry in the table above.
  TutorialData::SetbCompleteBuyHero(true);
  EXPECT_TRUE(events_.empty());
}

// The key holds 1 once the tutorial is over, the opposite of what the getter returns. A new
// profile without the key therefore reads as true.
TEST_F(ProfileAlgorithmsTest, StartTutorialIsStoredInverted) {
  EXPECT_TRUE(TutorialData::bStartTutorial());
  TutorialData::SetbStartTutorial(false);
  EXPECT_EQ(Stored("bStartTutorial"), 1);
  EXPECT_FALSE(TutorialData::bStartTutorial());
  TutorialData::SetbStartTutorial(true);
  EXPECT_EQ(Stored("bStartTutorial"), 0);
  EXPECT_TRUE(TutorialData::bStartTutorial());
}

// One call stores the unlock, sends the event and raises the count from 1 to 2. The UnlockHero
// achievement takes the new total, not the single step.
TEST_F(ProfileAlgorithmsTest, UnlockingAHeroSendsItsEventAndCountsIt) {
  GameData::SetCountHeroUnlock(1);
  CharacterData::SetCharacterUnlock("C7");
  EXPECT_EQ(events_, std::vector<std::string>{"UnlockCharacter_C7"});
  EXPECT_TRUE(CharacterData::GetCharacterUnlock("C7"));
  EXPECT_FALSE(CharacterData::GetCharacterUnlock("C8"));
  EXPECT_EQ(GameData::CountHeroUnlock(), 2);
  EXPECT_EQ(AchievementData::GetCurrentValue(A::UnlockHero, ""), 2);
}

// Six rewards and three video types with two keys each fill the profile with 6 * 3 * 2 = 36
// entries, none of them 0. Whatever reads "0" after the reset was cleared by it, and an unchanged
// total shows that no key was added or deleted.
TEST_F(ProfileAlgorithmsTest, ResetAllRewardVideoClearsExactlyTheShopKeys) {
  const TypeReward rewards[] = {TypeReward::None, TypeReward::Gold,    TypeReward::Gem,
                                TypeReward::Exp,  TypeReward::Stamina, TypeReward::Hero};
  const VideoType videos[] = {VideoType::None, VideoType::StaminaShop, VideoType::GoldShop};
  for (TypeReward reward : rewards) {
    for (VideoType video : videos) {
      GameData::SetCountVideoReward(reward, video, 5);
      GameData::SetRewardVideo(reward, video);
    }
  }
  GameData::ResetAllRewardVideo();
  std::vector<std::string> cleared;
  for (const rf::PrefEntry& entry : store_->All()) {
    if (entry.text == "0") cleared.push_back(entry.key);
  }
  // The vectors are compared in order, so the expected keys stand in the alphabetical order in
  // which All() has to return them.
  EXPECT_EQ(cleared,
            (std::vector<std::string>{"GemGoldShop_Count", "GemNone_RewardVideo", "GoldGoldShop_Count",
                                      "GoldGoldShop_RewardVideo", "StaminaStaminaShop_Count",
                                      "StaminaStaminaShop_RewardVideo"}));
  EXPECT_EQ(store_->All().size(), 36u) << "nothing else written or removed";
}

TEST_F(ProfileAlgorithmsTest, ResetClearsTheFourBoosters) {
  for (UPGRADE_TYPE type : {UPGRADE_TYPE::ATK, UPGRADE_TYPE::DEF, UPGRADE_TYPE::HP, UPGRADE_TYPE::SPEED}) {
    GameData::SetBeforeUP(type, true);
  }
  // Reset must write 0 rather than delete the keys, because Stored would answer -99 for a missing
  // one.
  GameData::Reset();
  for (const char* key : {"ATKBeforeUP", "DEFBeforeUP", "HPBeforeUP", "SPEEDBeforeUP"}) {
    EXPECT_EQ(Stored(key), 0) << key;
  }
}

// The index counts from 0 and the id from 1, so 16 gives C17 and anything outside 0 to 16 gives an
// empty string. INT_MAX is included because adding 1 before the range check would overflow.
TEST_F(ProfileAlgorithmsTest, HeroIndexToId) {
  struct Case {
    int index;
    const char* id;
  };
  for (Case c :
       {Case{0, "C1"}, Case{9, "C10"}, Case{16, "C17"}, Case{17, ""}, Case{INT_MAX, ""}, Case{INT_MIN, ""}}) {
    EXPECT_EQ(CharacterData::IcharIDToString(c.index), c.id) << c.index;
  }
}

// Either condition is enough: the flag, or an unlocked level of at least 15 on map1 Normal. Level
// 15 on Hard or on map2 does not count.
TEST_F(ProfileAlgorithmsTest, SurvivalOpensWithItsFlagOrMap1NormalAtLevel15) {
  struct Case {
    int flag;
    const char* map1Key;
    int level;
    bool expected;
  };
  const Case cases[] = {
      {0, "MaxLevelUnlock_map1_Normal", 14, false}, {0, "MaxLevelUnlock_map1_Normal", 15, true},
      {1, "MaxLevelUnlock_map1_Normal", 0, true},   {0, "MaxLevelUnlock_map1_Hard", 15, false},
      {0, "MaxLevelUnlock_map2_Normal", 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.map1Key) + " " + std::to_string(c.level));
    // The cases share one store, so it is emptied first; a level left by an earlier case could
    // otherwise open the mode.
    for (const rf::PrefEntry& entry : store_->All()) store_->DeleteKey(entry.key);
    store_->SetInt("ModeUnlocked_Survival", c.flag);
    store_->SetInt(c.map1Key, c.level);
    EXPECT_EQ(SurvivalData::ModeUnlocked(), c.expected);
  }
}

TEST_F(ProfileAlgorithmsTest, UpgradeVipSetsTodaysEntriesForTheRank) {
  const int vipEntries[] = {0, 1, 2, 4, 7, 9};
  for (int rank = 0; rank < 6; ++rank) {
    GameData::SetUserVip(rank);
    // Starting from 0 shows that UpgradeVip itself brings the normal entries to 3, whatever the
    // rank.
    SurvivalData::SetCountPlay(0);
    SurvivalData::UpgradeVip();
    EXPECT_EQ(SurvivalData::CountPlay(), 3) << rank;
    EXPECT_EQ(SurvivalData::CountPlayVip(), vipEntries[rank]) << rank;
  }
  // A rank the tables do not have is logged and clamped, never read out of bounds.
  rf::LogCapture log;
  GameData::SetUserVip(9);
  SurvivalData::UpgradeVip();
  // Rank 9 is clamped to 5, whose table entry happens to be 9 as well; rank -4 is clamped to 0 and
  // gives no extra entry.
  EXPECT_EQ(SurvivalData::CountPlayVip(), 9);
  GameData::SetUserVip(-4);
  SurvivalData::UpgradeVip();
  EXPECT_EQ(SurvivalData::CountPlayVip(), 0);
  EXPECT_EQ(log.Count("key \"UserVip\" holds"), 2);
}

// The daily flags are stored under keys that contain the day, so raising the day count is enough
// to make them read as unset. Nothing is erased: the entry of day 1 stays stored and can still be
// read.
TEST_F(ProfileAlgorithmsTest, NewDayStartsWithItsDailyKeysUnset) {
  GameData::SetDayCount(1);
  GameData::SetUserVip(2);
  VipMemberData::SetVipRewarded(true);
  VipMemberData::SetVipUnlock(true);
  GameData::SetDayRewarded("day1", true);
  GameData::SetDayCount(2);
  EXPECT_FALSE(VipMemberData::VipRewarded());
  EXPECT_FALSE(GameData::GetDayRewarded("day2"));
  EXPECT_TRUE(GameData::GetDayRewarded("day1"));
  EXPECT_EQ(Stored("VipRewardedDay1"), 1);
  // The rank announcement follows the rank, not the day.
  EXPECT_TRUE(VipMemberData::VipUnlock());
  // A change of rank alone makes the announcement due again, although the flag was set for rank 2.
  GameData::SetUserVip(3);
  EXPECT_FALSE(VipMemberData::VipUnlock());
}

// GetLevelReward answers true while the reward has not been taken, so SetLevelReward turns it to
// false, and only for the key it is given. TryLevel is read from an empty profile and shows the
// default level.
TEST_F(ProfileAlgorithmsTest, LevelRecords) {
  EXPECT_EQ(LevelData::TryLevel(), (LEVEL{"map1", 1, MODE::Normal, 3}));
  EXPECT_TRUE(LevelData::GetLevelReward("map2Hard_4"));
  LevelData::SetLevelReward("map2Hard_4");
  EXPECT_FALSE(LevelData::GetLevelReward("map2Hard_4"));
  EXPECT_TRUE(LevelData::GetLevelReward("map2Hard_5"));
}

// Callers give paths without the .txt extension that the files have. A missing text gives an empty
// string and a log line with its path, so callers have to cope with empty text.
TEST_F(ProfileAlgorithmsTest, ConfigTextsComeFromResources) {
  rf::test::TempResourceRoot root;
  root.Write("CharacterConfig/C2.txt", "ATK\t10\n");
  root.Write("CharacterConfig/UnlockConfig.txt", "C2\t1\t500\n");
  root.Write("LevelConfig/map1/Normal/1.txt", "enemies");
  EXPECT_EQ(CharacterData::LevelData(CharacterID::C2), "ATK\t10\n");
  EXPECT_EQ(CharacterData::UnlockConfig(), "C2\t1\t500\n");
  EXPECT_EQ(LevelData::GetLevelConfig("LevelConfig/map1/Normal/1"), "enemies");
  EXPECT_EQ(LevelData::GetLevelEnemyInfo("LevelConfig/map1/Normal/1"), "enemies");
  rf::LogCapture log;
  EXPECT_EQ(CharacterData::LevelData(CharacterID::C3), "");
  EXPECT_EQ(LevelData::GetLevelConfig("LevelConfig/none"), "");
  EXPECT_TRUE(log.Contains("CharacterConfig/C3"));
}

}  // namespace
}  // namespace game
