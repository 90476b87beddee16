// The battle camera: its zoom steps and the hold at full zoom, the punch-in's return, the shake
// dying out on real time, the glide of late targets and the arena bounds.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/battle/CameraControl.h"
#include "game/boot/GameSetup.h"
#include "game/skills/SlowmotionManager.h"

namespace game {
namespace {

// Drives a CameraControl on a real rf::Camera in fixed ticks of 1/60 s and checks the lens size
// and camera position it leaves. Build puts both components on one object and runs a first frame;
// the tests then add targets or start a zoom or a shake, and step the engine with Frames. Time
// scale, random seed, screen size and the battle clock are shared by the whole process, so SetUp
// and TearDown reset around each test. Tests that loop over cases repeat that reset before they
// build again.
constexpr double kFrame = 1.0 / 60;

class CameraControlTest : public testing::Test {
 protected:
  // Resets before the test as well as after it, so a case loop can call TearDown and SetUp for a
  // fresh engine. The 1280 x 720 screen gives the 16:9 view that the range numbers rest on.
  void SetUp() override {
    rf::Engine::Reset();
    ResetProcessState();
    rf::Screen::SetSize(1280, 720);
    rf::Random::Seed(11);
  }
  void TearDown() override {
    rf::Engine::Reset();
    ResetProcessState();
  }

  // A 16:9 camera of size 13 in an arena 30 wide (half) and 20 high: the view is 23.11 half
  // wide, so the centre may move 6.89 sideways, 7 up and 13 down.
  void Build(rf::Vec2 at = {}) {
    camera = rf::SceneManager::Persistent().CreateObject("Main Camera");
    camera->SetPosition(at);
    lens = camera->AddComponent<rf::Camera>();
    control = camera->AddComponent<CameraControl>();
    control->xWidthLimit = 30;
    control->yHeightLimit = 20;
    // The limits must be set before this first frame: tests read rangeX and rangeY straight after
    // it, worked out from the limits and the lens size.
    Frames(1);
  }
  rf::Object* Target(rf::Vec2 at) {
    rf::Object* t = rf::SceneManager::Persistent().CreateObject("Torso");
    t->SetPosition(at);
    return t;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rf::Engine::Tick(kFrame);
  }
  rf::Vec2 At() const { return camera->Position(); }

  // Null until Build runs. After a reset inside a test the three pointers are stale, so Build must
  // come before the next use of At, lens or control.
  rf::Object* camera = nullptr;
  rf::Camera* lens = nullptr;
  CameraControl* control = nullptr;
};

TEST_F(CameraControlTest, CreatedAtTheNormalSizeAndStaysPutWithoutTargets) {
  Build({4, -3});
  EXPECT_FLOAT_EQ(lens->orthographicSize, 13);
  EXPECT_FLOAT_EQ(control->sizeOrMax, 15);
  EXPECT_NEAR(control->rangeX, 30 - 13 * 16.0f / 9, 1e-4);
  EXPECT_NEAR(control->rangeY, 7, 1e-4);
  Frames(30);
  EXPECT_FLOAT_EQ(At().x, 4);
  EXPECT_FLOAT_EQ(At().y, -3);
  control->ZoomOut();  // no zoom runs: nothing happens
  Frames(5);
  EXPECT_FLOAT_EQ(lens->orthographicSize, 13);
  EXPECT_FALSE(control->bZooming);
}

struct ZoomCase {
  const char* name;
  float sizeOr, sizeZoom, speedIn, speedOut, timeScale;
  // The steps are the zoom depth over the speed, rounded up: 4 / 0.01 = 400, and 4 / 0.3 = 13.3
  // gives 14, the last one cut short to end on the size. The hold of 0.5 s game time is 30 frames
  // at time scale 1 and 60 at 0.5.
  int inSteps, outSteps, holdFrames;
};

void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }

class CameraZoomTest : public CameraControlTest, public testing::WithParamInterface<ZoomCase> {};

// Sizes frame by frame from the call on: steps in, the hold at full zoom (0.5 s of game time),
// steps out, and the return exactly to the normal size.
TEST_P(CameraZoomTest, PunchesInStepByStepHoldsAndReturnsExactly) {
  const ZoomCase& c = GetParam();
  Build();
  control->sizeOr = c.sizeOr;
  control->sizeZoom = c.sizeZoom;
  control->speedZoomIn = c.speedIn;
  control->speedZoomOut = c.speedOut;
  rf::Time::SetTimeScale(c.timeScale);
  const float full = c.sizeOr - c.sizeZoom;
  std::vector<float> sizes;
  control->ZoomIn(true);
  sizes.push_back(lens->orthographicSize);
  control->ZoomIn(true);  // ignored while the first runs
  // The cap ends a zoom that never finishes; the longest case needs about 400 + 30 + 40 = 470
  // frames.
  for (int i = 0; i < 2000 && control->bZooming; ++i) {
    Frames(1);
    sizes.push_back(lens->orthographicSize);
  }
  ASSERT_FALSE(control->bZooming) << "the zoom never ended";
  EXPECT_NEAR(sizes[0], c.sizeOr - c.speedIn, 1e-4) << "the second call added no step";
  // Zero doubles as "not found yet". That works because sizes[0] is one step in, and no case
  // reaches full zoom with a single step.
  size_t firstFull = 0, lastFull = 0, back = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_GE(sizes[i], full - 1e-4) << "never below full zoom, frame " << i;
    EXPECT_LE(sizes[i], c.sizeOr + 1e-4) << "never above the normal size, frame " << i;
    if (std::abs(sizes[i] - full) < 1e-4) {
      if (!firstFull) firstFull = i;
      lastFull = i;
    }
  }
  // Finds the first frame back at the normal size after the last one at full zoom. If there is
  // none, back stays 0 and the count of out-steps below fails.
  for (size_t i = lastFull; i < sizes.size() && !back; ++i) back = sizes[i] >= c.sizeOr - 1e-4 ? i : 0;
  // Index 0 already holds the first step, so full zoom at index 399 means 400 steps.
  EXPECT_EQ(static_cast<int>(firstFull) + 1, c.inSteps);
  EXPECT_EQ(static_cast<int>(back - lastFull), c.outSteps);
  EXPECT_NEAR(static_cast<int>(lastFull - firstFull), c.holdFrames, 2);
  EXPECT_FLOAT_EQ(lens->orthographicSize, c.sizeOr);
  EXPECT_FLOAT_EQ(control->sizeTemp, c.sizeOr);
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, CameraZoomTest,
    testing::Values(ZoomCase{"Defaults", 13, 4, 0.01f, 0.1f, 1, 400, 40, 30},
                    ZoomCase{"UnevenStepsEndOnTheSize", 13, 4, 0.3f, 0.3f, 1, 14, 14, 30},
                    ZoomCase{"HoldStretchedBySlowMotion", 10, 3, 0.05f, 0.5f, 0.5f, 60, 6, 60}),
    [](const testing::TestParamInfo<ZoomCase>& info) { return info.param.name; });

TEST_F(CameraControlTest, ZoomOutCutsAPunchInShortFromFullZoom) {
  Build();
  control->ZoomIn(false);
  Frames(20);
  control->ZoomOut();
  // ZoomOut takes its first step inside the call: 13 - 4 = 9 at full zoom, plus 0.1. The other 39
  // steps fit into the 60 frames that follow.
  EXPECT_NEAR(lens->orthographicSize, 9 + 0.1f, 1e-4) << "out starts from full zoom";
  Frames(60);
  EXPECT_FALSE(control->bZooming);
  EXPECT_FLOAT_EQ(lens->orthographicSize, 13);
}

TEST_F(CameraControlTest, ShakeStaysWithinItsAmplitudeAndEndsOnRealTimeWhilePaused) {
  Build({2, 1});
  control->duration = 0.5f;
  rf::Time::SetTimeScale(0);  // paused: the shake still runs out
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);  // the second shake lasts as long as the first
    control->ShakeCamera();
    EXPECT_TRUE(control->bShake);
    float largest = 0;
    // These 20 frames are 0.33 s, inside the 0.5 s shake; the 20 after the loop bring it to 0.67
    // s, past its end.
    for (int i = 0; i < 20; ++i) {
      Frames(1);
      rf::Vec2 off = At() - rf::Vec2{2, 1};
      EXPECT_LE(std::abs(off.x), 1.1f * 0.25f + 1e-4);
      EXPECT_LE(std::abs(off.y), 1.1f * 0.25f + 1e-4);
      largest = std::max(largest, off.Length());
    }
    EXPECT_GT(largest, 0.05f) << "it shook";
    Frames(20);
    EXPECT_FLOAT_EQ(At().x, 2);
    EXPECT_FLOAT_EQ(At().y, 1);
    Frames(5);
    EXPECT_FLOAT_EQ(At().x, 2) << "and stays at rest";
  }
}

TEST_F(CameraControlTest, AShakeDuringAPunchInZoomsBackOutAfterwards) {
  Build();
  control->duration = 0.2f;
  control->ZoomIn(true);
  Frames(50);
  float during = lens->orthographicSize;
  control->ShakeCamera();
  // Five frames are 0.08 s, well inside the 0.2 s shake, so the size must stand still for all of
  // them.
  Frames(5);
  EXPECT_FLOAT_EQ(lens->orthographicSize, during) << "the shake stopped the zoom-in";
  control->ZoomIn(true);  // still ignored
  // Long enough for the 7 or so frames of shake that are left and for a zoom out of up to 40
  // steps.
  Frames(60);
  EXPECT_FALSE(control->bZooming);
  EXPECT_FLOAT_EQ(lens->orthographicSize, 13);
  control->ZoomIn(true);
  Frames(1);
  EXPECT_LT(lens->orthographicSize, 13) << "later punch-ins work again";
}

struct JoinCase {
  const char* name;
  bool hasClock;
  double clock;
  // A glide covers 10 / 60 = 0.167 in one frame. The full 3 units take 18 frames, within the 30
  // that the test runs afterwards.
  float expectedX;  // after one frame, target at x = 3
};

TEST_F(CameraControlTest, TargetsJoiningAfterTheFirstSecondOfTheBattleClockGlide) {
  const JoinCase cases[] = {
      {"NoClockJumps", false, 0, 3},
      {"FirstSecondJumps", true, 0.9, 3},
      {"LaterGlidesAtTenPerSecond", true, 1.5, 10.0f / 60},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Set after the reset and before the camera exists. Without a clock the timer keeps what the
    // reset left, and the camera is expected to jump.
    if (c.hasClock) SlowmotionManager::timer = c.clock;
    Build();
    control->AddTarget(Target({3, 0}));
    Frames(1);
    EXPECT_NEAR(At().x, c.expectedX, 1e-3);
    Frames(30);
    EXPECT_NEAR(At().x, 3, 1e-4) << "arrives and stops there";
    EXPECT_FALSE(control->bSmoothness);
  }
}

struct BoundsCase {
  const char* name;
  std::vector<rf::Vec2> targets;
  bool followPlayer;
  rf::Vec2 expected;
};

TEST_F(CameraControlTest, FramesTheTargetsWithinTheArenaBounds) {
  const float rangeX = 30 - 13 * 16.0f / 9;
  const BoundsCase cases[] = {
      {"Inside", {{3, 2}}, false, {3, 2}},
      {"MeanOfTwo", {{-4, 0}, {2, 3}}, false, {-1, 1.5f}},
      {"FollowPlayerTakesTheFirst", {{-4, 0}, {2, 3}}, true, {-4, 0}},
      {"RightEdge", {{50, 0}}, false, {rangeX, 0}},
      {"LeftEdge", {{-50, 1}}, false, {-rangeX, 1}},
      {"Top", {{0, 40}}, false, {0, 7}},
      {"BottomGoesSixFurther", {{0, -40}}, false, {0, -13}},
      {"Corner", {{60, -60}}, false, {rangeX, -13}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Build();
    control->bFollowPlayer = c.followPlayer;
    // The order counts when bFollowPlayer is set: the first target added, (-4, 0), wins over the
    // mean of (-4, 0) and (2, 3), which is (-1, 1.5).
    for (rf::Vec2 at : c.targets) control->AddTarget(Target(at));
    Frames(900);
    EXPECT_NEAR(At().x, c.expected.x, 1e-3);
    EXPECT_NEAR(At().y, c.expected.y, 1e-3);
  }
}

TEST_F(CameraControlTest, TheFinishingBlowOwnsTheTargetsOnce) {
  Build();
  rf::Object* player = Target({-2, 0});
  rf::Object* enemy = Target({2, 0});
  control->AddTarget(player);
  control->AddTarget(player);
  EXPECT_EQ(control->listTarget.size(), 1u) << "added once";
  control->AddTarget(enemy);
  // Replaces the whole list with the one fighter. From here on ClearTarget and a second
  // LastHitTarget leave the list alone, while FocusPlayer can still swap it.
  control->LastHitTarget(enemy);
  EXPECT_TRUE(control->bLasthit);
  ASSERT_EQ(control->listTarget.size(), 1u);
  control->ClearTarget(enemy);     // fighters leaving no longer remove their targets
  control->LastHitTarget(player);  // only once per battle
  ASSERT_EQ(control->listTarget.size(), 1u);
  EXPECT_TRUE(control->HasTarget(enemy));
  control->FocusPlayer(player);
  EXPECT_TRUE(control->HasTarget(player));
  EXPECT_FALSE(control->HasTarget(enemy));
  EXPECT_TRUE(control->bSmoothness);
  // No frame has run since Build, so the camera still stands at x = 0, and one frame of gliding
  // takes it 0.167 towards the player at -2.
  Frames(1);
  EXPECT_NEAR(At().x, -10.0f / 60, 1e-3) << "glides to the focus";
}

}  // namespace
}  // namespace game
