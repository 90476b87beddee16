// The enemy's steering, arm tactics and weapon trips in the practice arena: one hero on the left,
// one enemy on the right, the battle's flags set by hand.
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AIContainer.h"
#include "game/ai/AIMovement.h"
#include "game/ai/AInguvkl.h"
#include "game/ai/AIthongminhvkl.h"
#include "game/data/LevelData.h"
#include "game/fighter/ArmControl.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/Movement.h"
#include "tests/game/fighter/FighterTestScene.h"
#include "tests/support/Printers.h"

namespace ai_test {
namespace {

using game::AIContainer;
using game::BodyID;
using game::MODE;

// Puts one hero and one enemy in an arena and checks how the enemy takes its mode's profile,
// closes in, pauses at range and goes after weapons. A test calls Build first, since it fills the
// ai pointer the other helpers use; Fight then sets the flags that let the enemy approach. Frames
// are stepped until a state flag such as toIdle or bPing changes, and the frame count serves as
// the clock, at 60 to the second. Weapon tests wait through HandsFree and then post pings through
// the event dispatcher. The tests of the profile table and the sweep driver work without an arena.
class EnemyAITest : public fighter_test::FighterTest {
 protected:
  // The level is set before the arena is built because the enemy takes its profile from the mode
  // as it starts. A test that wants survival must likewise set that flag before calling this.
  void Build(MODE mode = MODE::Normal) {
    game::LevelData::CurrentLevel = game::LEVEL{"map1", 1, mode, 1};
    BuildArena();
    ai = Enemy()->GetComponent<game::AIMovement>();
    ASSERT_NE(ai, nullptr);
  }
  // Both flags are needed: with either one off, the tests below expect the enemy to keep its
  // distance.
  void Fight() {
    game::BadLogic::bReady = true;
    game::PlayerLogic::bAvailaible = true;
  }
  // Measured from the enemy's tCenter, not from its root object.
  float Gap() const { return rf::Vec2::Distance(ai->tCenter->Position(), Player()->Position()); }
  // Runs frames until `done` or `limit` frames; the frames run.
  template <class F>
  int FramesUntil(F done, int limit) {
    // The condition is tested before a frame is run, so one that already holds returns 0. Reaching
    // the limit returns the limit, so callers test the condition again to tell success from
    // running out of frames.
    int n = 0;
    while (n < limit && !done()) {
      Frames(1);
      ++n;
    }
    return n;
  }
  // A bare object standing in for a weapon lying in the arena.
  rf::Object* LooseWeapon(rf::Vec2 at) {
    rf::Object* w = rf::SceneManager::Persistent().CreateObject("Weapon_test");
    w->SetPosition(at);
    return w;
  }
  // Enemy hands may reach for weapons a moment after they wake.
  void HandsFree() { Seconds(0.5); }
  // Posted as an event and not called on the enemy directly, so whether the enemy is listening is
  // part of what gets tested.
  void Ping(rf::Object* weapon) {
    game::EventDispatcher::Post(game::EventID::PingWeapon, game::EventParam(weapon));
  }

  game::AIMovement* ai = nullptr;
};

TEST(AIContainerTest, ProfilesAndSpinPerMode) {
  struct Case {
    MODE mode;
    float pause, head, fetch;
    bool spins;
  } cases[] = {
      {MODE::Normal, 4.2f, 0, 1, false},         {MODE::Hard, 4.0f, 0.5f, 1, true},
      {MODE::SrazyHard, 3.8f, 1.5f, 1, true},    {MODE::Nightmare, 3.0f, 2.0f, 1, true},
      {static_cast<MODE>(0), 4.2f, 0, 1, false},
  };
  // The numbers are slots 0, 1 and 2 of the profile. The last row expects the raw mode value 0 to
  // get the same profile as Normal, without a spin.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const AIContainer::Profile& p = AIContainer::ForMode(c.mode);
    EXPECT_FLOAT_EQ(p[0], c.pause);
    EXPECT_FLOAT_EQ(p[1], c.head);
    EXPECT_FLOAT_EQ(p[2], c.fetch);
    EXPECT_EQ(AIContainer::Spins(c.mode), c.spins);
  }
}

// Survival gives Normal even when the current level is Nightmare, and the try level's own mode
// replaces a Hard current level. With no level at all the answer is Normal.
TEST_F(EnemyAITest, BattleModeComesFromSurvivalTheTryLevelOrTheCurrentLevel) {
  struct Case {
    bool survival, tryLevel;
    std::optional<MODE> current;
    MODE expected;
  } cases[] = {
      {false, false, std::nullopt, MODE::Normal},
      {false, false, MODE::Nightmare, MODE::Nightmare},
      {true, false, MODE::Nightmare, MODE::Normal},
      {false, true, MODE::Hard, game::LevelData::TryLevel().Mode},
  };
  for (const Case& c : cases) {
    game::BadLogic::bSurvival = c.survival;
    game::BadLogic::bTryLevel = c.tryLevel;
    game::LevelData::CurrentLevel.reset();
    if (c.current) game::LevelData::CurrentLevel = game::LEVEL{"map1", 1, *c.current, 1};
    EXPECT_EQ(AIContainer::BattleMode(), c.expected) << c.survival << c.tryLevel;
  }
}

class EnemyAIModeTest : public EnemyAITest, public testing::WithParamInterface<MODE> {};

TEST_P(EnemyAIModeTest, StartAppliesTheModesProfileAndOnlyHardModesGetASpinDriver) {
  MODE mode = GetParam();
  Build(mode);
  EXPECT_FLOAT_EQ(ai->delayMove, AIContainer::ForMode(mode)[0]);
  EXPECT_FLOAT_EQ(ai->attackHead, AIContainer::ForMode(mode)[1]);
  EXPECT_EQ(static_cast<bool>(ai->ainguvkl), AIContainer::Spins(mode));
  EXPECT_TRUE(ai->bWarmUp);
  // Both targets start as the hero. A weapon trip points player at the weapon and sets it back to
  // the hero when it ends.
  EXPECT_EQ(ai->player.Get(), Player());
  EXPECT_EQ(ai->tCachePlayer.Get(), Player());
}

TEST_P(EnemyAIModeTest, FliesStraightAtThePointItsProfileRaisesAboveThePlayer) {
  MODE mode = GetParam();
  Build(mode);
  Fight();
  // Called directly, with no frame run before the velocity is read, so no physics step can bend
  // the heading in between.
  ai->MoveTarget(false);
  rf::Vec2 aim = Player()->Position() + rf::Vec2{0, AIContainer::ForMode(mode)[1]};
  rf::Vec2 expected = (aim - ai->tCenter->Position()).Normalized();
  rf::Vec2 velocity = Enemy()->GetComponent<rf::Rigidbody>()->Velocity();
  // The direction of a near-zero velocity would mean nothing, so the test stops here if the enemy
  // did not move.
  ASSERT_GT(velocity.Length(), 0.1f);
  rf::Vec2 heading = velocity.Normalized();
  EXPECT_NEAR(heading.x, expected.x, 1e-3f);
  EXPECT_NEAR(heading.y, expected.y, 1e-3f);
  EXPECT_GE(AIContainer::ForMode(mode)[1], 0) << "never below the player";
}

INSTANTIATE_TEST_SUITE_P(Modes, EnemyAIModeTest,
                         testing::Values(MODE::Normal, MODE::Hard, MODE::SrazyHard, MODE::Nightmare),
                         testsupport::EnumParamName{});

TEST_F(EnemyAITest, SurvivalFightsLikeNormalWithoutASpinDriver) {
  game::BadLogic::bSurvival = true;
  Build(MODE::Nightmare);
  // Nightmare's own pause is 3.0, so 4.2 shows that survival overrode the level's mode.
  EXPECT_FLOAT_EQ(ai->delayMove, 4.2f);
  EXPECT_FALSE(ai->ainguvkl);
}

TEST_F(EnemyAITest, WarmUpHoldsTheEnemyUntilTheBattleIsReady) {
  Build();
  // The player can act from the start, which leaves bReady as the one flag holding the enemy back.
  game::PlayerLogic::bAvailaible = true;
  float before = Gap();
  Seconds(2);
  EXPECT_TRUE(ai->bWarmUp);
  EXPECT_NEAR(Gap(), before, 0.5f) << "no approach before the battle is ready";
  game::BadLogic::bReady = true;
  Seconds(0.5);
  EXPECT_FALSE(ai->bWarmUp);
  EXPECT_LT(Gap(), before - 1) << "it closes in once ready";
}

TEST_F(EnemyAITest, NoApproachWhileThePlayerCannotAct) {
  Build();
  game::BadLogic::bReady = true;
  game::PlayerLogic::bAvailaible = false;
  float before = Gap();
  Seconds(2);
  EXPECT_NEAR(Gap(), before, 0.5f);
  EXPECT_FALSE(ai->toIdle);
}

TEST_F(EnemyAITest, InRangeItPausesForTheProfilesRealTimeWithTheNearerArmStiff) {
  Build();
  Fight();
  float gap = Gap();
  int approach = FramesUntil([&] { return ai->toIdle; }, 600);
  ASSERT_TRUE(ai->toIdle) << "never reached range";
  std::printf("[ approach ] Normal: in range after %.2f s from %.1f m\n", approach / 60.0, gap);
  auto* tactics = Enemy()->GetComponent<game::AIthongminhvkl>();
  ASSERT_TRUE(tactics->armControl_L && tactics->armControl_R);
  // Gives the arms one frame to react to the pause; the 1 added to the paused count below stands
  // for this frame.
  Frames(1);
  EXPECT_NE(tactics->armControl_L->IsStiff(), tactics->armControl_R->IsStiff()) << "exactly one club arm";
  rf::Vec2 p = Player()->Position();
  // On equal distance the left arm is taken as the nearer one.
  game::ArmControl* nearer = tactics->armControl_L->Distance(p) <= tactics->armControl_R->Distance(p)
                                 ? tactics->armControl_L
                                 : tactics->armControl_R;
  EXPECT_TRUE(nearer->IsStiff());
  // Slow motion does not stretch the pause: it is real time.
  rf::Time::SetTimeScale(0.25f);
  int paused = 1 + FramesUntil([&] { return !ai->toIdle; }, 600);
  rf::Time::SetTimeScale(1);
  // 4.2 s is 252 frames. Had the pause followed game time, a scale of 0.25 would stretch it to
  // about 1008 frames, beyond the limit of 600.
  EXPECT_NEAR(paused / 60.0, 4.2, 2.5 / 60);
  // Still in range it would pause again at once; with the player out of action it stays clear.
  game::PlayerLogic::bAvailaible = false;
  Frames(1);
  EXPECT_FALSE(ai->toIdle);
  EXPECT_FALSE(tactics->armControl_L->IsStiff());
  EXPECT_FALSE(tactics->armControl_R->IsStiff());
}

TEST_F(EnemyAITest, HardModePauseLastsUntilTheRestartedSweepEnds) {
  Build(MODE::Hard);
  Fight();
  FramesUntil([&] { return ai->toIdle; }, 900);
  ASSERT_TRUE(ai->toIdle);
  EXPECT_TRUE(ai->bRotating);
  // Accepts 0 down to about -2, which is a fresh sweep to the left that has made at most two
  // one-degree steps.
  EXPECT_NEAR(ai->ainguvkl->ztemp, -1, 1.01f) << "the sweep restarts at range";
  int paused = 1 + FramesUntil([&] { return !ai->toIdle; }, 900);
  // A 360-step sweep outlasts the 4 s pause.
  EXPECT_GT(paused / 60.0, 4.0 + 1);
  EXPECT_FALSE(ai->bRotating);
}

// The step counts are 360 divided by the speed, rounded up. At speed 7, 51 steps reach 357 and the
// 52nd would reach 364, so it is cut to 360. Left sweeps count down to -360 in the same way.
TEST(AInguvklTest, SweepsClampAndCallBackOnceAtTheEnd) {
  struct Case {
    bool left;
    float speed;
    int stepsToEnd;
  } cases[] = {{true, 1, 360}, {false, 1, 360}, {false, 7, 52}, {true, 90, 4}};
  for (const Case& c : cases) {
    rf::Object root("driver");
    rf::Object* pivot = root.CreateChild("pivot");
    rf::Object* arrow = pivot->CreateChild("arrow");
    arrow->SetLocalPosition({1, 0});
    auto* d = root.AddComponent<game::AInguvkl>();
    d->pivot = pivot;
    d->arrow = arrow;
    d->speedRo = c.speed;
    int calls = 0;
    if (c.left) {
      d->RotateLeft([&] { ++calls; });
    } else {
      d->RotateRight([&] { ++calls; });
    }
    float sign = c.left ? -1 : 1;
    d->Step();
    EXPECT_FLOAT_EQ(d->ztemp, sign * std::min(c.speed, 360.0f));
    // The stick position is the unit vector at the sweep's angle: after one left step of 90
    // degrees it is (0, -1).
    float a = d->ztemp * 3.14159265f / 180;
    EXPECT_NEAR(d->joyPos.x, std::cos(a), 1e-4f);
    EXPECT_NEAR(d->joyPos.y, std::sin(a), 1e-4f);
    // Starts at 1 because one step has already been made above.
    for (int i = 1; i < c.stepsToEnd; ++i) d->Step();
    EXPECT_FLOAT_EQ(d->ztemp, sign * 360) << "clamped at zMax";
    EXPECT_EQ(calls, 0) << "ends on the next step";
    d->Step();
    // A step beyond the end, to show that the callback does not fire again and the angle stays
    // put.
    d->Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(d->ztemp, sign * 360);
  }
}

TEST(AInguvklTest, ANewSweepReplacesThePreviousOne) {
  rf::Object root("driver");
  auto* d = root.AddComponent<game::AInguvkl>();
  int first = 0, second = 0;
  d->RotateRight([&] { ++first; });
  for (int i = 0; i < 100; ++i) d->Step();
  d->RotateLeft([&] { ++second; });
  EXPECT_FLOAT_EQ(d->ztemp, 0);
  // At one degree a step, 360 steps reach the end and the 361st calls back, so 362 are enough. The
  // first callback must stay silent although its sweep was cut off at step 100.
  for (int i = 0; i < 362; ++i) d->Step();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(EnemyAITest, ShortTripsEndByTimeThenTripsGoAllTheWay) {
  Build();
  Fight();
  HandsFree();
  rf::Object* far = LooseWeapon({-16, 10});  // far corner, out of reach in 2 s
  // The first two accepted pings start short trips, which end after 2 s even though the weapon was
  // not reached.
  for (int trip = 1; trip <= 2; ++trip) {
    Ping(far);
    ASSERT_TRUE(ai->bPing);
    EXPECT_EQ(ai->countWpUser, trip);
    EXPECT_TRUE(ai->bOnlyPick);
    EXPECT_EQ(ai->player.Get(), far);
    int frames = FramesUntil([&] { return !ai->bPing; }, 600);
    EXPECT_NEAR(frames, 120, 2) << "2 s of game time";
    EXPECT_EQ(ai->player.Get(), Player()) << "back to the player";
  }
  rf::Object* near = LooseWeapon({4, 0});  // mid-arena, away from the far corner
  Ping(near);
  EXPECT_FALSE(ai->bOnlyPick) << "the third trip is a long one";
  // Taken before the trip and checked against the range at the end, so the test cannot pass with a
  // weapon that was within range from the start.
  float start = rf::Vec2::Distance(ai->tCenter->Position(), near->Position());
  FramesUntil([&] { return !ai->bPing; }, 1200);
  EXPECT_FALSE(ai->bPing);
  EXPECT_LE(rf::Vec2::Distance(ai->tCenter->Position(), near->Position()), ai->range + 0.5f);
  EXPECT_GT(start, ai->range);
}

TEST_F(EnemyAITest, PingsWhileBusyAreDroppedAndAVanishedWeaponEndsTheTrip) {
  Build();
  Fight();
  HandsFree();
  ai->countWpUser = 2;  // the next trip is a long one
  rf::Object* a = LooseWeapon({-16, 10});
  rf::Object* b = LooseWeapon({16, 10});
  Ping(a);
  Ping(b);
  // The count rises when a ping is accepted, so 3 and not 4 shows that the second ping was dropped
  // during the trip.
  EXPECT_EQ(ai->countWpUser, 3);
  EXPECT_EQ(ai->player.Get(), a);
  // Starting a grab ends the trip, and pings are dropped until the grab is over, hence the half
  // second of waiting before the next one.
  ai->PickWeapon();
  Ping(b);
  EXPECT_EQ(ai->countWpUser, 3) << "a grab is running";
  EXPECT_FALSE(ai->bPing) << "the grab ends the trip";
  Seconds(0.5);
  EXPECT_FALSE(ai->bPickWeapon) << "the quick uprighting is over";
  Ping(a);
  ASSERT_TRUE(ai->bPing);
  rf::Object::Destroy(a);
  // Lets the destruction take effect and the enemy notice it. The pointer a must not be used from
  // here on.
  Frames(3);
  EXPECT_FALSE(ai->bPing);
  EXPECT_EQ(ai->player.Get(), Player());
}

TEST_F(EnemyAITest, ADisabledEnemyHearsNoPingsUntilEnabledAgain) {
  Build();
  HandsFree();
  rf::Object* w = LooseWeapon({0, 0});
  ai->SetEnabled(false);
  Ping(w);
  // No Fight call is needed, as a ping is counted before the battle is ready. The ping missed
  // while disabled is not kept for later: the count after enabling is 1, not 2.
  EXPECT_EQ(ai->countWpUser, 0);
  ai->SetEnabled(true);
  Ping(w);
  EXPECT_EQ(ai->countWpUser, 1);
}

TEST_F(EnemyAITest, NormalEnemyKillsAPassivePlayer) {
  Build();
  Fight();
  auto* health = Player()->GetComponent<game::HealthScript>();
  float start = health->health;
  // The limit is 10800 frames, three minutes of game time, and the player gets no input during
  // them. The loop also ends at the limit, so the death flag is checked again below.
  int frames = FramesUntil([&] { return health->death; }, 60 * 180);
  std::printf(
      "[ kill time ] Normal C12 vs passive C5 (%.0f hp): %s after %.1f s of game time, %.0f hp left\n", start,
      health->death ? "dead" : "alive", frames / 60.0, health->health);
  EXPECT_TRUE(health->death) << "a passive player survives three minutes";
}

}  // namespace
}  // namespace ai_test
