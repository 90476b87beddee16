// The world's step: transforms out and in, contact and trigger delivery, the layer matrix and
// groups, determinism, and bodies going away with their objects.
#include <bit>
#include <cstdint>
#include <functional>
#include <ostream>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using rf::Vec2;

TEST_F(PhysicsTest, FallingBoxLandsOnStaticGroundAndItsObjectFollows) {
  Ground();
  rf::Object* box = DynamicBox("box", {0, 5});
  auto* body = box->GetComponent<rf::Rigidbody>();

  RunSeconds(0.5);
  // Falling: the object is where the body is, and below where it started.
  EXPECT_LT(box->Position().y, 4.0f);
  EXPECT_EQ(box->Position(), body->Position());
  EXPECT_LT(body->Velocity().y, -3.0f);

  RunSeconds(3);
  // Resting on the ground's top (0.5) with its half height (0.5) above it.
  EXPECT_NEAR(box->Position().y, 1.0f, 0.02f);
  EXPECT_NEAR(box->Position().x, 0.0f, 1e-3f);
  EXPECT_NEAR(box->Rotation(), 0.0f, 0.1f);
  EXPECT_NEAR(body->Velocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, ContactEnterOnceWithWorldPointThenExitWhenMovedAway) {
  rf::Object* ground = Ground();
  auto* groundProbe = ground->AddComponent<ContactProbe>();
  rf::Object* box = DynamicBox("box", {0, 3});
  auto* probe = box->AddComponent<ContactProbe>();

  RunSeconds(2);
  ASSERT_EQ(probe->enters.size(), 1u);
  ASSERT_EQ(groundProbe->enters.size(), 1u);
  const rf::Collision& hit = probe->enters[0];
  EXPECT_EQ(hit.object, ground);
  EXPECT_EQ(hit.collider, ground->GetComponent<rf::BoxCollider>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.ownCollider, box->GetComponent<rf::BoxCollider>());
  ASSERT_GE(hit.contactCount, 1);
  for (int i = 0; i < hit.contactCount; ++i) {
    // On the ground's top face, under the box, in world coordinates.
    EXPECT_NEAR(hit.contacts[i].point.y, 0.5f, 0.05f);
    EXPECT_LE(std::abs(hit.contacts[i].point.x), 0.55f);
  }
  // The normal points from the other side to the receiver: up for the box, down for the ground.
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(groundProbe->enters[0].normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(groundProbe->enters[0].object, box);
  // Falling at impact: the box moves down relative to the ground, and the ground sees the mirror.
  EXPECT_LT(hit.relativeVelocity.y, -3.0f);
  EXPECT_FLOAT_EQ(groundProbe->enters[0].relativeVelocity.y, -hit.relativeVelocity.y);
  EXPECT_FALSE(probe->stays.empty());
  EXPECT_TRUE(probe->exits.empty());

  // Moved away by code: the body follows before the next step and the contact ends once.
  box->SetPosition({0, 6});
  RunFrames(2);
  EXPECT_EQ(probe->exits.size(), 1u);
  EXPECT_EQ(groundProbe->exits.size(), 1u);
  EXPECT_EQ(probe->exits[0].contactCount, 0);
  EXPECT_GT(box->Position().y, 5.5f);
  EXPECT_EQ(probe->enters.size(), 1u);

  // It falls again and a second contact begins.
  RunSeconds(2);
  EXPECT_EQ(probe->enters.size(), 2u);
  EXPECT_TRUE(probe->triggerEnters.empty());
}

TEST_F(PhysicsTest, StayReachesAListenerAddedToAContactThatHadNone) {
  rf::Object* ground = Ground();
  rf::Object* box = DynamicBox("box", {0, 1.1f});
  RunSeconds(0.3);  // landed, not yet asleep, with nobody on either side listening
  auto* groundProbe = ground->AddComponent<ContactProbe>();
  RunFrames(3);
  EXPECT_TRUE(groundProbe->enters.empty());
  ASSERT_FALSE(groundProbe->stays.empty());
  EXPECT_EQ(groundProbe->stays.back().object, box);
  // A listener on the other side hears its own stays too, once it is there.
  auto* boxProbe = box->AddComponent<ContactProbe>();
  RunFrames(3);
  EXPECT_FALSE(boxProbe->stays.empty());
}

TEST_F(PhysicsTest, TriggerReportsEnterAndExitToBothSidesAndStopsNothing) {
  Ground({0, -10});
  rf::Object* sensor = Create("sensor", {0, 0});
  auto* sensorCollider = sensor->AddComponent<rf::BoxCollider>(Vec2{4, 1});
  sensorCollider->SetIsTrigger(true);
  auto* sensorProbe = sensor->AddComponent<ContactProbe>();
  rf::Object* ball = Create("ball", {0, 3});
  ball->AddComponent<rf::Rigidbody>();
  auto* ballCollider = ball->AddComponent<rf::CircleCollider>(0.25f);
  auto* ballProbe = ball->AddComponent<ContactProbe>();

  RunSeconds(1.2);
  // It fell through the sensor (3 m down in 1.2 s passes y = 0 with room to spare).
  EXPECT_LT(ball->Position().y, -1.0f);
  ASSERT_EQ(sensorProbe->triggerEnters.size(), 1u);
  EXPECT_EQ(sensorProbe->triggerEnters[0], ballCollider);
  ASSERT_EQ(ballProbe->triggerEnters.size(), 1u);
  EXPECT_EQ(ballProbe->triggerEnters[0], sensorCollider);
  EXPECT_FALSE(sensorProbe->triggerStays.empty());
  EXPECT_EQ(sensorProbe->triggerExits.size(), 1u);
  EXPECT_EQ(ballProbe->triggerExits.size(), 1u);
  EXPECT_TRUE(ballProbe->enters.empty());
  EXPECT_TRUE(sensorProbe->enters.empty());
}

struct FilterCase {
  const char* name;
  bool ignoreLayers;
  int groupBox;
  int groupGround;
  bool collide;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class LayerFilterTest : public PhysicsTest, public testing::WithParamInterface<FilterCase> {};

TEST_P(LayerFilterTest, MatrixAndGroupsDecideWhetherTheBoxLands) {
  const FilterCase& c = GetParam();
  int fighter = rf::PhysicsLayers::Define("WofP");
  int floor = rf::PhysicsLayers::Define("Floor");
  ASSERT_GT(fighter, 0);
  ASSERT_GT(floor, fighter);
  rf::PhysicsLayers::SetIgnoreLayerCollision(fighter, floor, c.ignoreLayers);

  rf::Object* ground = Create("ground", {0, 0});
  ground->SetLayer(floor);
  ground->AddComponent<rf::Rigidbody>(rf::RigidbodyType::Static)->SetCollisionGroup(c.groupGround);
  ground->AddComponent<rf::BoxCollider>(Vec2{40, 1});
  rf::Object* box = Create("box", {0, 2});
  box->SetLayer(fighter);
  box->AddComponent<rf::Rigidbody>()->SetCollisionGroup(c.groupBox);
  box->AddComponent<rf::BoxCollider>();

  RunSeconds(1.5);
  if (c.collide) {
    EXPECT_NEAR(box->Position().y, 1.0f, 0.02f);
  } else {
    EXPECT_LT(box->Position().y, -2.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerFilterTest,
                         testing::Values(FilterCase{"LayersCollide", false, 0, 0, true},
                                         FilterCase{"LayersIgnored", true, 0, 0, false},
                                         FilterCase{"SameNegativeGroup", false, -1, -1, false},
                                         FilterCase{"DifferentNegativeGroups", false, -1, -2, true},
                                         FilterCase{"SamePositiveGroupOverridesMatrix", true, 3, 3, true},
                                         FilterCase{"IgnoredEvenWithDifferentGroups", true, -1, -2, false}),
                         [](const testing::TestParamInfo<FilterCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PhysicsTest, LayersByNameAndMask) {
  EXPECT_EQ(rf::PhysicsLayers::NameToLayer("Default"), 0);
  int a = rf::PhysicsLayers::Define("WofE");
  EXPECT_EQ(rf::PhysicsLayers::Define("WofE"), a);
  EXPECT_EQ(rf::PhysicsLayers::LayerToName(a), "WofE");
  EXPECT_EQ(rf::PhysicsLayers::NameToLayer("Nope"), -1);
  EXPECT_EQ(rf::PhysicsLayers::LayerToName(31), "");
  EXPECT_EQ(rf::PhysicsLayers::GetMask({"Default", "WofE", "Nope"}), 1 | (1 << a));
  // Default and WofE are taken; 30 more fill the 32.
  for (int i = 0; i < rf::PhysicsLayers::kCount - 2; ++i) {
    EXPECT_GE(rf::PhysicsLayers::Define("L" + std::to_string(i)), 0);
  }
  rf::LogCapture log;
  EXPECT_EQ(rf::PhysicsLayers::Define("OneTooMany"), -1);
  EXPECT_TRUE(log.Contains("OneTooMany"));
  rf::PhysicsWorld::Reset();
  EXPECT_EQ(rf::PhysicsLayers::NameToLayer("WofE"), -1);
}

TEST_F(PhysicsTest, ChangingAnObjectsLayerOrTheMatrixFiltersContactsAgain) {
  int ghost = rf::PhysicsLayers::Define("Ghost");
  rf::PhysicsLayers::SetIgnoreLayerCollision(ghost, rf::PhysicsLayers::kDefault);  // no one is a ghost yet
  Ground();
  rf::Object* resting = DynamicBox("resting", {-3, 1});
  rf::Object* other = DynamicBox("other", {3, 1});
  RunSeconds(1);
  ASSERT_NEAR(resting->Position().y, 1.0f, 0.02f);

  resting->SetLayer(ghost);  // the contact with the ground is filtered out: it falls through
  RunSeconds(1);
  EXPECT_LT(resting->Position().y, -1.0f);
  EXPECT_NEAR(other->Position().y, 1.0f, 0.02f);

  other->SetLayer(ghost);
  rf::PhysicsLayers::SetIgnoreLayerCollision(ghost, rf::PhysicsLayers::kDefault, false);
  RunSeconds(1);
  EXPECT_NEAR(other->Position().y, 1.0f, 0.02f);
}

// Every object's pose as raw bits, root objects and children in order.
std::vector<uint32_t> PoseBits() {
  std::vector<uint32_t> bits;
  std::function<void(const rf::Object&)> visit = [&](const rf::Object& o) {
    Vec2 p = o.Position();
    bits.push_back(std::bit_cast<uint32_t>(p.x));
    bits.push_back(std::bit_cast<uint32_t>(p.y));
    bits.push_back(std::bit_cast<uint32_t>(o.Rotation()));
    for (const auto& child : o.Children()) visit(*child);
  };
  for (const auto& root : rf::SceneManager::Persistent().Roots()) visit(*root);
  return bits;
}

void BuildPileAndChain() {
  rf::Object* ground = rf::SceneManager::Persistent().CreateObject("ground");
  ground->AddComponent<rf::BoxCollider>(Vec2{40, 1});
  for (int i = 0; i < 12; ++i) {
    rf::Object* box = rf::SceneManager::Persistent().CreateObject("box" + std::to_string(i));
    box->SetPosition({0.3f * static_cast<float>(i % 3), 1.2f + 1.1f * static_cast<float>(i)});
    box->SetRotation(7.0f * static_cast<float>(i));
    box->AddComponent<rf::Rigidbody>();
    box->AddComponent<rf::BoxCollider>(Vec2{0.8f, 0.6f});
  }
  rf::Rigidbody* previous = nullptr;
  for (int i = 0; i < 6; ++i) {
    rf::Object* link = rf::SceneManager::Persistent().CreateObject("link" + std::to_string(i));
    link->SetPosition({4.0f + 0.5f * static_cast<float>(i), 6});
    link->SetRotation(90);
    auto* body = link->AddComponent<rf::Rigidbody>();
    link->AddComponent<rf::CapsuleCollider>(Vec2{0.2f, 0.6f}, rf::CapsuleDirection::Vertical);
    auto* hinge = link->AddComponent<rf::HingeJoint>();
    hinge->SetAnchor({0, 0.25f});
    hinge->SetConnectedBody(previous);
    previous = body;
  }
}

TEST_F(PhysicsTest, TheSameSceneSteppedTwiceFromFreshGivesBitIdenticalPoses) {
  BuildPileAndChain();
  std::vector<uint32_t> start = PoseBits();
  RunSeconds(3);
  std::vector<uint32_t> first = PoseBits();
  ASSERT_NE(first, start);

  rf::Engine::Reset();
  rf::PhysicsWorld::Reset();
  BuildPileAndChain();
  RunSeconds(3);
  EXPECT_EQ(PoseBits(), first);
}

// Destroys the other side's object at once from inside a contact callback.
class DestroyOtherOnContact : public rf::Component {
 public:
  void OnCollisionEnter(const rf::Collision& c) override {
    ++calls;
    rf::Object::DestroyImmediate(c.object);
  }
  int calls = 0;
};

TEST_F(PhysicsTest, DestroyingObjectsRemovesTheirBodiesAndSteppingGoesOn) {
  rf::Object* ground = Ground();
  rf::Object* doomed = DynamicBox("doomed", {-3, 3});
  rf::Object* anchor = DynamicBox("anchor", {3, 4});
  rf::Object* hanging = DynamicBox("hanging", {3, 2.5f});
  auto* hinge = hanging->AddComponent<rf::HingeJoint>();
  hinge->SetConnectedBody(anchor->GetComponent<rf::Rigidbody>());
  hinge->SetAnchor({0, 0.75f});
  rf::PhysicsWorld& world = rf::PhysicsWorld::Instance();
  EXPECT_EQ(world.BodyCount(), 4);
  EXPECT_EQ(world.JointCount(), 1);

  rf::Object::Destroy(doomed);
  RunFrames(1);
  EXPECT_EQ(world.BodyCount(), 3);

  // The joint's connected body goes: the joint goes with it, and is not pinned to the world.
  rf::Object::Destroy(anchor);
  RunFrames(2);
  EXPECT_EQ(world.BodyCount(), 2);
  EXPECT_EQ(world.JointCount(), 0);
  EXPECT_EQ(hinge->NativeJoint(), nullptr);
  RunSeconds(2);
  EXPECT_NEAR(hanging->Position().y, 1.0f, 0.05f);  // fell to the ground

  // Destroying the other object inside a contact callback is safe: it happens after the step.
  auto* killer = ground->AddComponent<DestroyOtherOnContact>();
  DynamicBox("victim", {-5, 3});
  RunSeconds(2);
  EXPECT_EQ(killer->calls, 1);
  EXPECT_EQ(world.BodyCount(), 2);
}

TEST_F(PhysicsTest, InactiveObjectsBodyIsDisabledUntilActiveAgain) {
  Ground();
  rf::Object* box = DynamicBox("box", {0, 4});
  RunSeconds(0.25);
  box->SetActive(false);
  Vec2 frozen = box->Position();
  RunSeconds(0.5);
  EXPECT_EQ(box->Position(), frozen);
  // An inactive collider blocks nothing either.
  rf::Object* ball = Create("ball", {0, 8});
  ball->AddComponent<rf::Rigidbody>();
  ball->AddComponent<rf::CircleCollider>(0.25f);
  RunSeconds(2);
  EXPECT_NEAR(ball->Position().y, 0.75f, 0.02f);

  box->SetActive(true);
  RunSeconds(0.1);
  EXPECT_LT(box->Position().y, frozen.y);
}

// Bodies made while the world steps on (an object first switched on later wakes its Rigidbody
// then, which adds nothing to the scene) and bodies destroyed by code between steps: each
// step writes back exactly the bodies there are.
TEST_F(PhysicsTest, BodiesMadeOrDestroyedBetweenStepsAreFollowedFromTheNextStep) {
  Ground();
  rf::Object* sleeper = Create("sleeper", {0, 6});
  sleeper->SetActive(false);
  sleeper->AddComponent<rf::Rigidbody>();
  sleeper->AddComponent<rf::BoxCollider>(Vec2{1, 1});
  rf::Object* box = DynamicBox("box", {3, 6});
  RunSeconds(0.1);
  ASSERT_EQ(rf::PhysicsWorld::Instance().BodyCount(), 2);  // the ground and the box

  sleeper->SetActive(true);
  RunSeconds(0.5);
  EXPECT_EQ(rf::PhysicsWorld::Instance().BodyCount(), 3);
  EXPECT_LT(sleeper->Position().y, 5.5f);
  EXPECT_EQ(sleeper->Position(), sleeper->GetComponent<rf::Rigidbody>()->Position());

  // The box's body goes (its object stays); the sleeper goes on falling.
  box->GetComponent<rf::Rigidbody>()->SetEnabled(false);
  rf::Object::Destroy(box->GetComponent<rf::Rigidbody>());
  RunFrames(1);
  float before = sleeper->Position().y;
  RunSeconds(0.1);
  EXPECT_LT(sleeper->Position().y, before);
  EXPECT_EQ(rf::PhysicsWorld::Instance().BodyCount(), 3);  // the box's collider stands alone now
}

TEST_F(PhysicsTest, MovingAParentByCodeMovesTheBodiesBelowItAndChildBodiesFollowTheirOwn) {
  rf::PhysicsWorld::Instance().SetGravity({0, 0});
  rf::Object* root = Create("root", {0, 0});
  rf::Object* part = root->CreateChild("part");
  part->SetLocalPosition({1, 0});
  part->AddComponent<rf::Rigidbody>();
  part->AddComponent<rf::BoxCollider>(Vec2{0.5f, 0.5f});
  rf::Object* limb = part->CreateChild("limb");
  limb->SetLocalPosition({0.5f, 0});
  auto* limbBody = limb->AddComponent<rf::Rigidbody>();
  limb->AddComponent<rf::BoxCollider>(Vec2{0.3f, 0.3f});
  limbBody->SetAngularVelocity(90);
  limbBody->SetVelocity({1, 0});
  part->GetComponent<rf::Rigidbody>()->SetVelocity({1, 0});

  RunSeconds(1);
  // The limb's world pose is its own body's, though its parent moved after it in the tree.
  EXPECT_NEAR(limb->Position().x, limbBody->Position().x, 1e-4f);
  EXPECT_NEAR(limb->Position().y, limbBody->Position().y, 1e-4f);
  EXPECT_NEAR(limb->Rotation(), limbBody->Rotation(), 1e-3f);
  EXPECT_NEAR(limbBody->Rotation(), 90.0f, 1.0f);
  EXPECT_NEAR(part->Position().x, 2.0f, 0.02f);

  // A teleport of the root carries both bodies along.
  Vec2 limbBefore = limb->Position();
  root->SetPosition({10, 5});
  RunFrames(2);
  Vec2 limbAfter = limbBody->Position();
  EXPECT_NEAR(limbAfter.x - limbBefore.x, 10.0f, 0.05f);
  EXPECT_NEAR(limbAfter.y - limbBefore.y, 5.0f, 0.05f);
  EXPECT_NEAR(part->GetComponent<rf::Rigidbody>()->Position().y, 5.0f, 1e-3f);
}

TEST_F(PhysicsTest, ResetWithLiveComponentsForgetsTheirBodies) {
  rf::Object* box = DynamicBox("box", {0, 3});
  auto* body = box->GetComponent<rf::Rigidbody>();
  ASSERT_NE(body->NativeBody(), nullptr);
  rf::PhysicsWorld::Reset();
  EXPECT_EQ(body->NativeBody(), nullptr);
  EXPECT_EQ(box->GetComponent<rf::BoxCollider>()->NativeFixture(), nullptr);
  rf::Engine::Reset();  // destroying the components now touches no freed world
  EXPECT_EQ(rf::PhysicsWorld::Existing(), nullptr);
}

}  // namespace
}  // namespace physics_test
