// Routines wait on the clock they name and die with their owner.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineFrames.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace {

class Host : public rf::Component {};

rf::Routine SetAfterReal(bool* flag, double seconds) {
  co_await rf::WaitForSecondsRealtime{seconds};
  *flag = true;
}

rf::Routine SetAfterGame(bool* flag, double seconds) {
  co_await rf::WaitForSeconds{seconds};
  *flag = true;
}

rf::Routine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await rf::NextFrame{};
  }
}

rf::Routine Inner(int* steps) {
  ++*steps;
  co_await rf::NextFrame{};
  ++*steps;
}

rf::Routine Outer(int* steps, bool* done) {
  co_await Inner(steps);
  co_await Inner(steps);
  *done = true;
}

rf::Routine WaitOnOwningCondition(std::shared_ptr<int> token, int* frames, bool* done) {
  auto ready = [token, frames] { return ++*frames >= 3 && *token == 7; };
  co_await rf::WaitUntil{ready};
  auto already = [token] { return true; };  // met at once: no wait, nothing leaks
  co_await rf::WaitUntil{already};
  *done = true;
}

class RoutineTest : public testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    host = rf::SceneManager::Persistent().CreateObject("host")->AddComponent<Host>();
  }
  void TearDown() override { rf::Engine::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rf::Engine::Tick(1.0 / 60);
  }
  Host* host = nullptr;
};

TEST_F(RoutineTest, RealTimeWaitRunsWhilePausedAndGameTimeWaitDoesNot) {
  bool real = false;
  bool game = false;
  rf::Time::SetTimeScale(0);
  host->StartRoutine(SetAfterReal(&real, 0.8));
  host->StartRoutine(SetAfterGame(&game, 0.1));
  Frames(47);
  EXPECT_FALSE(real);
  Frames(1);  // 48 frames of 1/60 s are 0.8 s
  EXPECT_TRUE(real);
  Frames(60);
  EXPECT_FALSE(game);
  rf::Time::SetTimeScale(1);
  Frames(6);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, SlowMotionStretchesGameTimeWaits) {
  bool game = false;
  rf::Time::SetTimeScale(0.5f);
  host->StartRoutine(SetAfterGame(&game, 0.5));
  Frames(59);
  EXPECT_FALSE(game);
  Frames(1);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, RoutineStopsWhenOwnerIsDeactivatedOrDestroyed) {
  int frames = 0;
  host->StartRoutine(CountFrames(&frames));
  EXPECT_EQ(frames, 1);  // runs at once up to its first wait
  Frames(2);
  EXPECT_EQ(frames, 3);
  host->Owner()->SetActive(false);
  Frames(2);
  EXPECT_EQ(frames, 3);

  bool fired = false;
  host->Owner()->SetActive(true);
  host->StartRoutine(SetAfterReal(&fired, 0.1));
  rf::Object::Destroy(host->Owner());
  Frames(20);
  EXPECT_FALSE(fired);
  EXPECT_EQ(rf::RoutineRunner::RunningCount(), 0);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChild) {
  int steps = 0;
  bool done = false;
  host->StartRoutine(Outer(&steps, &done));
  EXPECT_EQ(steps, 1);
  Frames(1);
  EXPECT_EQ(steps, 3);  // the first child ends and the second starts in the same frame
  Frames(1);
  EXPECT_EQ(steps, 4);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitUntilOwnsItsConditionExactlyOnce) {
  auto token = std::make_shared<int>(7);
  int frames = 0;
  bool done = false;
  host->StartRoutine(WaitOnOwningCondition(token, &frames, &done));
  Frames(1);
  EXPECT_FALSE(done);
  Frames(2);
  EXPECT_TRUE(done);
  Frames(1);  // the finished routine is swept
  // Every copy the conditions held is gone, each destroyed once.
  EXPECT_EQ(token.use_count(), 1);
}

// A fight starts routines at every blow: finished ones give their frames back, so the same
// work over and over takes no more memory (the pool neither grows nor loses frames). Under
// AddressSanitizer frames are not pooled and the pool stays empty.
TEST_F(RoutineTest, FinishedRoutinesFramesAreUsedAgain) {
  auto round = [this] {
    int a = 0, b = 0, c = 0;
    host->StartRoutine(CountFrames(&a));
    host->StartRoutine(CountFrames(&b));
    host->StartRoutine(CountFrames(&c));
    Frames(1);
    host->StopAllRoutines();
    Frames(1);  // swept
    EXPECT_EQ(rf::RoutineRunner::RunningCount(), 0);
  };
  round();
  size_t waiting = rf::RoutineFrames::Waiting();
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(rf::RoutineFrames::Waiting(), waiting);
}

// Frames reserved for a kind of routine let that many of it run at once without a new slab:
// starting them takes exactly as many frames from those waiting (a slab made on the way would
// leave its other frames waiting). More than a slab's worth, so one reused frame is not enough.
TEST_F(RoutineTest, ReservedFramesLetThatManyRoutinesRunAtOnce) {
  int ticks = 0;
  host->StartRoutine(CountFrames(&ticks));
  host->StopAllRoutines();
  Frames(1);  // swept: its frame waits, unless frames are not pooled
  if (rf::RoutineFrames::Waiting() == 0) GTEST_SKIP() << "frames are not pooled (AddressSanitizer)";

  constexpr size_t kCount = 3 * rf::RoutineFrames::kSlab + 1;
  rf::ReserveRoutineFrames(kCount, [] { return CountFrames(nullptr); });
  size_t waiting = rf::RoutineFrames::Waiting();
  ASSERT_GE(waiting, kCount);
  std::vector<int> frames(kCount, 0);
  for (int& f : frames) host->StartRoutine(CountFrames(&f));
  EXPECT_EQ(rf::RoutineFrames::Waiting(), waiting - kCount);
  EXPECT_EQ(frames.front(), 1) << "the routines run";
}

}  // namespace
