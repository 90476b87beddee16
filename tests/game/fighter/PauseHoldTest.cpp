// The battle's pause is held by each pauser on its own: the game runs again only once the last
// holder lets go, whatever the order, and a holder that lets go twice or without holding takes
// nobody else's pause with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/fighter/BadLogic.h"

namespace {

using game::BadLogic;
using game::PauseHolder;

void Fresh() {
  BadLogic::Reset();
  rf::Time::Reset();
}

struct Overlap {
  const char* name;
  PauseHolder first;
  PauseHolder second;
  bool firstLetsGoFirst;
};

void PrintTo(const Overlap& o, std::ostream* os) { *os << o.name; }

class PauseHoldTest : public testing::TestWithParam<Overlap> {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { Fresh(); }
  static bool Still() { return BadLogic::bPause && rf::Time::TimeScale() == 0; }
  static bool Running() { return !BadLogic::bPause && rf::Time::TimeScale() == 1; }
};

TEST_P(PauseHoldTest, TheGameRunsOnlyOnceBothHoldersLetGo) {
  const Overlap& o = GetParam();
  BadLogic::PAUSE(o.first);
  BadLogic::PAUSE(o.second);
  BadLogic::PAUSE(o.second);  // a holder that pauses twice still holds once
  ASSERT_TRUE(Still());
  PauseHolder early = o.firstLetsGoFirst ? o.first : o.second;
  PauseHolder late = o.firstLetsGoFirst ? o.second : o.first;
  BadLogic::UNPAUSE(early);
  EXPECT_TRUE(Still()) << BadLogic::Name(early) << " let the game run under the " << BadLogic::Name(late);
  BadLogic::UNPAUSE(early);  // again: not its pause to take
  EXPECT_TRUE(Still()) << "a second let-go by the " << BadLogic::Name(early);
  EXPECT_TRUE(BadLogic::Holds(late));
  BadLogic::UNPAUSE(late);
  EXPECT_TRUE(Running());
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PauseHoldTest,
    testing::Values(
        Overlap{"PausePanelThenVideoCard", PauseHolder::PausePanel, PauseHolder::VideoCard, false},
        Overlap{"VideoCardThenPausePanel", PauseHolder::VideoCard, PauseHolder::PausePanel, true},
        Overlap{"CountdownThenPausePanel", PauseHolder::Countdown, PauseHolder::PausePanel, true},
        Overlap{"RevivalThenLesson", PauseHolder::Revival, PauseHolder::Lesson, true},
        Overlap{"RevivalThenVideoCard", PauseHolder::Revival, PauseHolder::VideoCard, false},
        Overlap{"ResultPanelThenVideoCard", PauseHolder::ResultPanel, PauseHolder::VideoCard, false}),
    [](const testing::TestParamInfo<Overlap>& info) { return std::string(info.param.name); });

TEST(PauseHold, ALetGoWithoutAHoldChangesNothingAndIsLoggedOncePerHolder) {
  Fresh();
  rf::LogCapture log;
  BadLogic::UNPAUSE(PauseHolder::ResultPanel);
  EXPECT_FALSE(BadLogic::bPause);
  EXPECT_EQ(rf::Time::TimeScale(), 1);
  BadLogic::PAUSE(PauseHolder::PausePanel);
  BadLogic::UNPAUSE(PauseHolder::ResultPanel);
  BadLogic::UNPAUSE(PauseHolder::ResultPanel);
  EXPECT_TRUE(BadLogic::bPause) << "the pause panel still holds the game";
  EXPECT_EQ(log.Count("result panel let go of a pause it did not hold"), 1);
  BadLogic::UNPAUSE(PauseHolder::PausePanel);
  EXPECT_FALSE(BadLogic::bPause);
  EXPECT_EQ(log.Count("pause panel"), 0) << "a matched let-go is no fault";
  Fresh();
}

TEST(PauseHold, ANewSceneDropsEveryHold) {
  Fresh();
  BadLogic::PAUSE(PauseHolder::Revival);
  BadLogic::PAUSE(PauseHolder::VideoCard);
  BadLogic::UNPAUSE_ALL();
  EXPECT_FALSE(BadLogic::bPause);
  EXPECT_EQ(rf::Time::TimeScale(), 1);
  EXPECT_FALSE(BadLogic::Holds(PauseHolder::Revival));
  // And the holds start afresh: one pause, one let-go.
  BadLogic::PAUSE(PauseHolder::Lesson);
  BadLogic::UNPAUSE(PauseHolder::Lesson);
  EXPECT_FALSE(BadLogic::bPause);
  Fresh();
}

}  // namespace
