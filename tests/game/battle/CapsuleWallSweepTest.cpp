// The capsule walls sweep towards a new place at a bounded speed of game time: a place that
// jumps by metres in one step (a camera cut, a control shown again, slow motion's short steps)
// must not turn a wall into a bat that flings a capsule out of the arena.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsHealth.h"
#include "game/battle/CapsuleFence.h"
#include "game/battle/ItemManager.h"
#include "game/skills/SlowmotionManager.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::CapsuleFence;

struct SweepCase {
  const char* name;
  float step;      // seconds of game time per physics step
  float from, to;  // the right wall's place before and after the jump
};

void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name; }

class CapsuleWallSweepTest : public FighterTest, public testing::WithParamInterface<SweepCase> {};

TEST_P(CapsuleWallSweepTest, AWallChasesAJumpOfItsPlaceNoFasterThanTheSweepSpeed) {
  const SweepCase& c = GetParam();
  rf::PhysicsHealth::SetEnabled(true);
  rf::PhysicsHealth::Reset();
  game::ItemManager* manager = game::ItemManager::Create(rf::SceneManager::Persistent(), nullptr);
  auto* fence = manager->Owner()->GetComponent<CapsuleFence>();
  ASSERT_NE(fence, nullptr);
  fence->arenaX = c.from;  // no battle camera: the walls stand at ±arenaX
  manager->wallRight->SetPosition({c.from, game::ItemManager::kWallY});
  manager->wallRight->SetActive(true);
  rf::Time::SetFixedDeltaTime(c.step);
  Steps(2);
  ASSERT_NEAR(manager->wallRight->Position().x, c.from, 1e-3f);

  fence->arenaX = c.to;
  const float distance = std::abs(c.to - c.from);
  const int needed = static_cast<int>(std::ceil(distance / (CapsuleFence::kSweepSpeed * c.step)));
  float fastest = 0;  // metres per second of game time, by the wall's path
  for (int i = 0; i < needed + 2; ++i) {
    float before = manager->wallRight->Position().x;
    Steps(1);
    fastest = std::max(fastest, std::abs(manager->wallRight->Position().x - before) / c.step);
  }
  EXPECT_LE(fastest, CapsuleFence::kSweepSpeed * 1.001f);
  EXPECT_NEAR(manager->wallRight->Position().x, c.to, 1e-2f) << "the wall arrives in " << needed << " steps";
  EXPECT_EQ(rf::PhysicsHealth::ProblemsSeen("too fast"), 0);
  rf::Time::SetFixedDeltaTime(game::SlowmotionManager::kFixedStepPerScale);
  rf::PhysicsHealth::SetEnabled(false);
}

INSTANTIATE_TEST_SUITE_P(Jumps, CapsuleWallSweepTest,
                         testing::Values(SweepCase{"InwardAtFullSpeed", 0.02f, 16.4f, 4.0f},
                                         SweepCase{"OutwardAtFullSpeed", 0.02f, 2.8f, 12.0f},
                                         SweepCase{"InwardInSlowMotion", 0.004f, 13.0f, 3.0f},
                                         SweepCase{"ASmallStepAtOnce", 0.02f, 5.0f, 5.3f}),
                         [](const testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

TEST(CapsuleWallSweepStepTest, StepsAtMostTheSweepSpeedTimesTheStepEitherWay) {
  constexpr float v = CapsuleFence::kSweepSpeed;
  EXPECT_FLOAT_EQ(CapsuleFence::SweepStep(10, 0, 0.02f), 10 - v * 0.02f);
  EXPECT_FLOAT_EQ(CapsuleFence::SweepStep(0, 10, 0.004f), v * 0.004f);
  EXPECT_FLOAT_EQ(CapsuleFence::SweepStep(1, 1.1f, 0.02f), 1.1f);
  EXPECT_FLOAT_EQ(CapsuleFence::SweepStep(1, 5, 0), 1);
}

}  // namespace
}  // namespace fighter_test
