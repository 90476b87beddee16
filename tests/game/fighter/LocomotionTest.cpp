// The motor, the player's joystick steering, arm stiffening, ground sensors, the survival
// gravity, the hop and the two self-acting strikes.
#include <cmath>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Joystick.h"
#include "game/data/ConfigBase.h"
#include "game/fighter/ArmControl.h"
#include "game/fighter/AutoAttack.h"
#include "game/fighter/AutoGravity.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/CharacterConfig.h"
#include "game/fighter/CheckGround.h"
#include "game/fighter/GroundConnecter.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/Hopper.h"
#include "game/fighter/Movement.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/StatusDz.h"
#include "game/fighter/TriggerAttack.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::BodyID;

// A fighter root without limbs, floating: what the motor does shows directly in the body.
class MotorTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    rf::PhysicsWorld::Instance().SetGravity({0, 0});
  }
  // A negative speed keeps the stat of character C5; zero or more replaces it. The members body,
  // config, movement and control point into the latest rig, and control stays null for an enemy,
  // which gets no PlayerControl.
  rf::Object* Rig(game::ClassChar side, float speed = -1, float rotation = 0) {
    rf::Object* root = rf::SceneManager::Persistent().CreateObject("Rig");
    root->SetRotation(rotation);
    {
      // classChar and characterID are set inside the scope, so both are in place by the time it
      // closes and the first frame runs.
      rf::ConstructionScope scope;
      body = root->AddComponent<rf::Rigidbody>();
      body->SetMass(10);
      body->SetInertia(50);
      root->AddComponent<game::StatusDz>()->classChar = side;
      config = root->AddComponent<game::CharacterConfig>();
      config->characterID = game::CharacterID::C5;
      root->AddComponent<game::HealthScript>();
      movement = root->AddComponent<game::Movement>();
      if (side == game::ClassChar::Player) control = root->AddComponent<game::PlayerControl>();
    }
    // The motor works out moveSpeed when it starts in the frame below, so a stat written after
    // that frame would come too late.
    if (speed >= 0) config->format.SPD.Value = speed;  // before the motor starts
    Frames(1);
    return root;
  }
  rf::Rigidbody* body = nullptr;
  game::CharacterConfig* config = nullptr;
  game::Movement* movement = nullptr;
  game::PlayerControl* control = nullptr;
};

// The sticks straddle two limits: lengths of about 0.28 against 0.5 for moving, and 0.58 against
// 0.9 for turning. A stick between the limits moves the fighter without turning it.
struct StickCase {
  const char* name;
  rf::Vec2 stick;
  bool moves;
  bool turns;
};

void PrintTo(const StickCase& c, std::ostream* os) { *os << c.name; }

class SteeringTest : public MotorTest, public testing::WithParamInterface<StickCase> {};

TEST_P(SteeringTest, DeflectionDecidesMovingAndTurning) {
  const StickCase& c = GetParam();
  Rig(game::ClassChar::Player, -1, 30);
  rf::Joystick::SetSimulatedAxes(c.stick);
  Steps(1);  // the first deflected step still eases upright, then sets the flags
  // The flags tell that the stick is deflected at all: the Small case raises both and yet neither
  // moves nor turns.
  EXPECT_TRUE(control->bMoving);
  EXPECT_TRUE(control->bRotating);
  float after = body->Rotation();
  Steps(10);
  float speed = movement->moveSpeed;
  EXPECT_NEAR(speed, 0.86f * game::ConfigBase::speedMove, 1e-3) << "C5's speed stat";
  // The stick scales the speed, so (0, 0.5) moves along y at half of moveSpeed.
  rf::Vec2 expected = c.moves ? c.stick * speed : rf::Vec2{};
  EXPECT_NEAR(body->Velocity().x, expected.x, 1e-3);
  EXPECT_NEAR(body->Velocity().y, expected.y, 1e-3);
  if (c.turns) {
    float target = std::atan2(c.stick.y, c.stick.x) * rf::kRadToDeg;
    float perStep = game::ConfigBase::speedRotation * rf::Time::FixedDeltaTime();
    // (0, 0.9) aims at 90 degrees and (0.7, 0.7) at 45. The turn runs at a fixed rate and min
    // stops it at the target, which works here because both targets lie above the starting angle.
    EXPECT_NEAR(body->Rotation(), std::min(target, after + 10 * perStep), 1e-2);
    Steps(60);
    EXPECT_NEAR(body->Rotation(), target, 1e-2);
  } else {
    EXPECT_NEAR(body->Rotation(), after, 1e-3) << "no turning, and no easing upright either";
  }
}

INSTANTIATE_TEST_SUITE_P(Sticks, SteeringTest,
                         testing::Values(StickCase{"Small", {0.2f, 0.2f}, false, false},
                                         StickCase{"Half", {0, 0.5f}, true, false},
                                         StickCase{"HalfSideways", {-0.5f, 0.3f}, true, false},
                                         StickCase{"Full", {0, 0.9f}, true, true},
                                         StickCase{"FullDiagonal", {0.7f, 0.7f}, true, true}),
                         [](const testing::TestParamInfo<StickCase>& info) { return info.param.name; });

TEST_F(MotorTest, ReleasingTheStickStopsDeadAndEasesUpright) {
  Rig(game::ClassChar::Player, -1, 40);
  rf::Joystick::SetSimulatedAxes({0.5f, 0});
  Steps(5);
  rf::Joystick::SetSimulatedAxes({0, 0});
  Steps(1);
  EXPECT_FALSE(control->bMoving);
  EXPECT_FALSE(control->bRotating);
  EXPECT_EQ(body->Velocity(), (rf::Vec2{0, 0}));
  // Measured after the release step, since the first step without a stick is the one that drops
  // the flags and stops the body.
  float before = body->Rotation();
  Steps(1);
  // Eased by the factor step x 3.6 toward 0.
  EXPECT_NEAR(body->Rotation(), before * (1 - rf::Time::FixedDeltaTime() * game::ConfigBase::speedRo_Stand),
              1e-3);
}

TEST_F(MotorTest, ReleasingDuringAStunKeepsTheKnockVelocity) {
  Rig(game::ClassChar::Player);
  rf::Joystick::SetSimulatedAxes({0.5f, 0});
  Frames(3);
  // The stun has to come before the release: otherwise letting go of the stick would zero the
  // velocity of the knock, as it does in the test above.
  movement->bStun = true;
  body->SetVelocity({-6, 2});
  rf::Joystick::SetSimulatedAxes({0, 0});
  Frames(1);
  EXPECT_FALSE(control->bMoving);
  EXPECT_NEAR(body->Velocity().x, -6, 1e-3);
  // Stunned, moves and velocity resets do nothing, turns still act.
  movement->Move({1, 0});
  movement->ResetVelocity();
  movement->ResetAngularVelocity();
  EXPECT_NEAR(body->Velocity().x, -6, 1e-3);
  // Full deflection along y aims at 90 degrees, so a rotation growing from 0 shows that turning
  // still works while stunned.
  rf::Joystick::SetSimulatedAxes({0, 1});
  Frames(3);
  EXPECT_GT(body->Rotation(), 0.5f);
}

TEST_F(MotorTest, ASpinReachesTheArmsAndDiesDownWhileTheBodyEasesUpright) {
  Rig(game::ClassChar::Player);
  // The drag wears the spin down over the 50 steps below, until the rate falls under the limit at
  // which the arms react.
  body->SetAngularDrag(3);
  body->SetAngularVelocity(300);
  Steps(2);
  EXPECT_GE(movement->angleVelocity, game::ConfigBase::minAngleVelocity);
  // The static copy is what the player's arms go by, so the spin must reach it and not just the
  // motor.
  EXPECT_GE(game::PlayerControl::curAngleVelocity, game::ConfigBase::minAngleVelocity);
  Steps(50);
  EXPECT_LT(game::PlayerControl::curAngleVelocity, game::ConfigBase::minAngleVelocity);
  EXPECT_LT(std::fabs(body->Rotation()), 90) << "turned by the spin, eased back";
}

// An enemy's stat of 150 is read as 1.5, giving 1.5 x 29 = 43.5, while 99 is taken as it stands,
// 99 x 29 = 2871. The player's 150 is not divided: 150 x 29 = 4350.
struct SpeedCase {
  const char* name;
  game::ClassChar side;
  float stat;
  float expected;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class MoveSpeedTest : public MotorTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(MoveSpeedTest, SpeedStatTimes29EnemiesReadHundredsAsUnits) {
  const SpeedCase& c = GetParam();
  Rig(c.side, c.stat);
  EXPECT_NEAR(movement->moveSpeed, c.expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Stats, MoveSpeedTest,
                         testing::Values(SpeedCase{"EnemyHundreds", game::ClassChar::Enemy, 150, 1.5f * 29},
                                         SpeedCase{"EnemyUnits", game::ClassChar::Enemy, 1.5f, 1.5f * 29},
                                         SpeedCase{"EnemyBelowHundred", game::ClassChar::Enemy, 99, 99 * 29},
                                         SpeedCase{"PlayerNeverDivided", game::ClassChar::Player, 150,
                                                   150 * 29}),
                         [](const testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST_F(MotorTest, RotateAngleTurnsAtMost190DegreesPerSecondTheShortWay) {
  Rig(game::ClassChar::Enemy, -1, 170);
  // Runs one fixed step by hand, with the motor's call between begin and end so that it counts as
  // made in a fixed step, then lets physics carry out the turn.
  auto turn = [&](float target) {
    rf::Time::BeginFixedStep();
    movement->RotateAngle(target);
    rf::Time::EndFixedStep();
    rf::PhysicsWorld::Instance().Step(rf::Time::FixedDeltaTime());
  };
  turn(-170);  // 20 degrees away across 180: goes up through 180
  // The angle is not wrapped: it grows past 170, on the way to 190, which is the same direction as
  // -170. With a step of 0.02 s it would be 170 + 3.8 = 173.8.
  EXPECT_NEAR(body->Rotation(), 170 + 190 * rf::Time::FixedDeltaTime(), 1e-3);
}

TEST_F(MotorTest, FastUprightingRunsAQuarterSecondThenCallsBack) {
  Rig(game::ClassChar::Player, -1, 60);
  rf::LogCapture log;
  control->CheckToIdle();
  EXPECT_TRUE(control->bToIdle);
  EXPECT_TRUE(movement->bUpdateFast);
  // The stick is pushed while the uprighting runs, to show that it is ignored until bToIdle falls
  // and is then taken up without being released first.
  rf::Joystick::SetSimulatedAxes({1, 0});
  Seconds(0.2);
  EXPECT_FALSE(control->bMoving) << "steering waits for the uprighting";
  EXPECT_FALSE(log.Contains("_UpdateRotateFast Done!"));
  // 0.2 s falls short of the quarter second and 0.3 s in total passes it; the log line marks the
  // call back and must come once.
  Seconds(0.1);
  EXPECT_EQ(log.Count("_UpdateRotateFast Done!"), 1);
  EXPECT_FALSE(control->bToIdle);
  Frames(2);
  EXPECT_FALSE(movement->bUpdateFast);
  EXPECT_TRUE(control->bMoving);
  EXPECT_LT(std::fabs(body->Rotation()), 10);
}

TEST_F(MotorTest, TorqueTurnSwitchesSidesAndRunsOutWithItsTimer) {
  Rig(game::ClassChar::Player);
  control->Rotate(0);  // starts the timer
  for (int i = 0; i < 5; ++i) control->Rotate(1);
  Frames(1);
  EXPECT_GT(body->AngularVelocity(), 0) << "positive: turning left";
  control->Rotate(-1);
  EXPECT_FALSE(control->toLeft);
  Frames(1);
  EXPECT_LT(body->AngularVelocity(), 0);
  EXPECT_FLOAT_EQ(control->smoothness, 0.5f);
}

// Drives the stiffness of the player's arms from outside: the tests write the spin rate and the
// ground flags, run one frame and read IsStiff back.
class ArmTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    BuildArena();
    // Hold the steering so the spin rate is what the test says.
    Player()->GetComponent<game::PlayerControl>()->Freeze();
  }
  bool Stiff(BodyID arm) { return On<game::ArmControl>(Player(), arm)->IsStiff(); }
};

TEST_F(ArmTest, PlayersArmsStiffenFromExactly148DegreesPerSecond) {
  game::PlayerControl::curAngleVelocity = 147.9f;
  Frames(1);
  EXPECT_FALSE(Stiff(BodyID::ArmL));
  EXPECT_FALSE(Stiff(BodyID::ArmR));
  game::PlayerControl::curAngleVelocity = 148;
  Frames(1);
  EXPECT_TRUE(Stiff(BodyID::ArmL));
  EXPECT_TRUE(Stiff(BodyID::ArmR));
  // Enemy arms are the enemy tactics' to drive: relaxed whatever the player's spin.
  EXPECT_FALSE(On<game::ArmControl>(Enemy(), BodyID::ArmL)->IsStiff());
}

TEST_F(ArmTest, AHandOnTheGroundStiffensThatSidesArmOnly) {
  // No spin, so the ground flags are what is left to stiffen an arm.
  game::PlayerControl::curAngleVelocity = 0;
  auto* ground = Player()->GetComponent<game::GroundConnecter>();
  ASSERT_NE(ground, nullptr) << "added by the left sensor";
  ground->isGroundLeft = true;
  Frames(1);
  EXPECT_TRUE(Stiff(BodyID::ArmL));
  EXPECT_FALSE(Stiff(BodyID::ArmR));
  ground->isGroundLeft = false;
  ground->isGroundRight = true;
  Frames(1);
  EXPECT_FALSE(Stiff(BodyID::ArmL));
  EXPECT_TRUE(Stiff(BodyID::ArmR));
}

TEST_F(FighterTest, GroundSensorsReportTouchingAndLeavingTheGround) {
  rf::Object* floor = rf::SceneManager::Persistent().CreateObject("Floor");
  floor->SetTag("Ground");
  floor->AddComponent<rf::BoxCollider>(rf::Vec2{20, 1});
  // Without gravity the hands stay where the test puts them, so contact begins and ends with
  // SetPosition alone.
  rf::PhysicsWorld::Instance().SetGravity({0, 0});
  rf::Object* root = rf::SceneManager::Persistent().CreateObject("Fighter");
  game::CheckGround* left = nullptr;
  game::CheckGround* right = nullptr;
  {
    rf::ConstructionScope scope;
    root->AddComponent<game::StatusDz>();
    for (auto side : {game::DIRECTION::Left, game::DIRECTION::Right}) {
      rf::Object* hand = root->CreateChild(side == game::DIRECTION::Left ? "HandL" : "HandR");
      hand->SetPosition({side == game::DIRECTION::Left ? -2.0f : 2.0f, 3});
      hand->AddComponent<rf::Rigidbody>();
      auto* circle = hand->AddComponent<rf::CircleCollider>(0.3f);
      circle->SetIsTrigger(true);
      auto* sensor = hand->AddComponent<game::CheckGround>();
      sensor->direction = side;
      (side == game::DIRECTION::Left ? left : right) = sensor;
    }
  }
  Frames(2);
  // The test itself adds no GroundConnecter; the sensors bring it to the fighter's root and share
  // it, each setting the flag of its own side.
  auto* connecter = root->GetComponent<game::GroundConnecter>();
  ASSERT_NE(connecter, nullptr);
  EXPECT_FALSE(connecter->isGroundLeft);
  // A radius of 0.3 around height 0.5 dips into the floor, while the right hand stays clear at
  // height 3.
  left->Owner()->SetPosition({-2, 0.5f});
  Frames(2);
  EXPECT_TRUE(left->isGround);
  EXPECT_TRUE(connecter->isGroundLeft);
  EXPECT_FALSE(connecter->isGroundRight);
  left->Owner()->SetPosition({-2, 3});
  Frames(2);
  EXPECT_FALSE(left->isGround);
  EXPECT_FALSE(connecter->isGroundLeft);
}

TEST_F(FighterTest, SurvivalGravityFollowsTheHalfTheFighterIsInAndThePartsFollowIt) {
  BuildArena();
  auto* status = Player()->GetComponent<game::StatusDz>();
  auto* root = Player()->GetComponent<rf::Rigidbody>();
  Frames(2);
  EXPECT_FALSE(status->bDown) << "off until the survival arena turns it on";
  game::PlayerLogic::bAutoGravity = true;
  Frames(1);
  EXPECT_TRUE(status->bDown);  // the arena's floor lies below 0
  EXPECT_EQ(root->GravityScale(), 1);
  // The parts take over the root's gravity a frame after it changed, here and again after the
  // flip.
  Frames(1);
  EXPECT_EQ(On<rf::Rigidbody>(Player(), BodyID::Head)->GravityScale(), 1);
  // Height 8 lies in the upper half, where gravity is reversed and pulls the fighter up instead of
  // down.
  Player()->SetPosition({-7, 8});
  Frames(1);
  EXPECT_FALSE(status->bDown);
  EXPECT_EQ(root->GravityScale(), -1);
  Frames(1);
  EXPECT_EQ(On<rf::Rigidbody>(Player(), BodyID::Head)->GravityScale(), -1);
}

TEST_F(FighterTest, HopArcsToTheTargetAndDropsARequestWhileHopping) {
  rf::Object* hopper = rf::SceneManager::Persistent().CreateObject("Hopper");
  auto* hop = hopper->AddComponent<game::Hopper>();
  rf::Object* target = rf::SceneManager::Persistent().CreateObject("Target");
  target->SetPosition({10, 0});
  int done = 0, dropped = 0;
  hop->Attack(target, [&] { ++done; });
  // Half of the one second hop: x is half way to 10 and y is at the top of the arc.
  Seconds(0.5);
  EXPECT_NEAR(hopper->Position().x, 5, 0.3f);
  EXPECT_NEAR(hopper->Position().y, 1.5f, 0.05f);
  // A request during a hop is dropped, not queued: its callback is still uncalled 0.6 s later,
  // when the first hop is over.
  hop->Attack(hopper, [&] { ++dropped; });
  Seconds(0.6);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(dropped, 0);
  EXPECT_FALSE(hop->hopping);
  EXPECT_NEAR(hopper->Position().x, 10, 0.2f);
}

TEST_F(FighterTest, TriggerAttackPushesTowardTheFartherPointThenRestsASecond) {
  rf::PhysicsWorld::Instance().SetGravity({0, 0});
  rf::Object* striker = rf::SceneManager::Persistent().CreateObject("Striker");
  auto* body = striker->AddComponent<rf::Rigidbody>();
  body->SetMass(2);
  auto* strike = striker->AddComponent<game::TriggerAttack>();
  rf::Object* a = striker->CreateChild("A");
  a->SetLocalPosition({1, 0});
  rf::Object* b = striker->CreateChild("B");
  b->SetLocalPosition({-1, 0});
  // Seen from the victim at x = 3, point A at 1 is 2 away and B at -1 is 4 away, so B is chosen
  // and the push goes toward negative x.
  strike->posAT = {a, b};
  strike->ratio = 0.5f;
  rf::Object* victim = rf::SceneManager::Persistent().CreateObject("Victim");
  victim->SetPosition({3, 0});
  victim->SetTag("Defence");
  auto* collider = victim->AddComponent<rf::CircleCollider>(0.5f);
  rf::Object* bystander = rf::SceneManager::Persistent().CreateObject("Bystander");
  bystander->SetTag("Ground");
  auto* other = bystander->AddComponent<rf::CircleCollider>(0.5f);

  strike->OnTriggerStay(other);
  EXPECT_FALSE(strike->attacked);
  strike->OnTriggerStay(collider);
  EXPECT_TRUE(strike->attacked);
  Steps(1);
  // A force of 1000 x ratio = 500 acts for one step on a mass of 2: with a step of 0.02 s that is
  // 500 x 0.02 / 2 = 5.
  EXPECT_NEAR(body->Velocity().x, -1000 * 0.5f * rf::Time::FixedDeltaTime() / 2, 1e-3);
  strike->OnTriggerStay(collider);  // resting: no second push
  Steps(1);
  EXPECT_NEAR(body->Velocity().x, -1000 * 0.5f * rf::Time::FixedDeltaTime() / 2, 1e-3);
  Seconds(1.0);
  EXPECT_FALSE(strike->attacked);
}

TEST_F(FighterTest, AutoAttackFliesAtADefendingPartFromBeyondItsRangeThenRests) {
  rf::PhysicsWorld::Instance().SetGravity({0, 0});
  rf::Object* root = rf::SceneManager::Persistent().CreateObject("Fighter");
  rf::Object* arm = root->CreateChild("Arm");
  arm->AddComponent<rf::Rigidbody>()->SetGravityScale(0);
  rf::Object* fist = root->CreateChild("Fist");
  fist->SetPosition({0, -1});
  game::AutoAttack* strike = nullptr;
  {
    rf::ConstructionScope scope;
    root->AddComponent<game::StatusDz>();
    fist->AddComponent<rf::Rigidbody>()->SetGravityScale(0);
    auto* trigger = fist->AddComponent<rf::CircleCollider>(2.0f);
    trigger->SetIsTrigger(true);
    auto* weld = fist->AddComponent<rf::FixedJoint>();
    weld->SetConnectedBody(arm->GetComponent<rf::Rigidbody>());
    strike = fist->AddComponent<game::AutoAttack>();
    strike->tArm = arm;
    strike->LocalTarget = root->CreateChild("Target");
  }
  // The start parks the strike: the fist hangs under the arm and is carried along as a kinematic
  // body, and the weld stays off until a strike makes the body dynamic.
  Frames(1);
  EXPECT_FALSE(strike->IsActive());
  EXPECT_EQ(fist->Parent(), arm) << "rides under the arm's body";
  EXPECT_EQ(strike->rg2d->BodyType(), rf::RigidbodyType::Kinematic);
  EXPECT_FALSE(strike->fixedJoint2D->Enabled());

  rf::Object* near = rf::SceneManager::Persistent().CreateObject("Near");
  near->SetTag("Defence");
  near->SetPosition({0, -1.2f});
  // This target is 0.2 away from the fist, against 1.5 for the one that follows; the smaller
  // distance is refused.
  strike->OnTriggerStay(near->AddComponent<rf::CircleCollider>(0.2f));
  EXPECT_FALSE(strike->IsActive()) << "closer than rangeAttack";

  rf::Object* far = rf::SceneManager::Persistent().CreateObject("Far");
  far->SetTag("Defence");
  far->SetPosition({1.5f, -1});
  strike->OnTriggerStay(far->AddComponent<rf::CircleCollider>(0.2f));
  EXPECT_TRUE(strike->IsActive());
  EXPECT_TRUE(strike->attacked);
  EXPECT_EQ(strike->rg2d->BodyType(), rf::RigidbodyType::Dynamic);
  EXPECT_TRUE(strike->fixedJoint2D->Enabled());
  EXPECT_EQ(fist->Parent(), root);
  EXPECT_EQ(strike->LocalTarget->Position(), (rf::Vec2{1.5f, -1}));
  // Two timers run here: the flight is over within 0.3 s, while attacked stays up for the rest of
  // delayAttack and keeps the next strike waiting.
  Seconds(0.3);
  EXPECT_FALSE(strike->IsActive());
  EXPECT_TRUE(strike->attacked);
  Seconds(strike->config.delayAttack);
  EXPECT_FALSE(strike->attacked);
}

}  // namespace
}  // namespace fighter_test
