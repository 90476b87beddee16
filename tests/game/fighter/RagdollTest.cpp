// The ragdoll body: how a fighter is put together from its template, how it reacts to a knock
// and the ways it is taken apart or frozen.
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/EffectManager.h"
#include "game/data/ConfigBase.h"
#include "game/fighter/ArmControl.h"
#include "game/fighter/BodyHit.h"
#include "game/fighter/CharacterConfig.h"
#include "game/fighter/FighterTemplates.h"
#include "game/fighter/Movement.h"
#include "game/fighter/PartBody.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/SpriteContainer.h"
#include "game/fighter/StatusDz.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::BodyID;
using game::BodyType;

class RagdollTest : public FighterTest {};

TEST_F(RagdollTest, TemplateBuildsThirteenTunedPartsJoinedByTheAssemblyRules) {
  BuildArena();
  for (rf::Object* fighter : {Player(), Enemy()}) {
    auto* container = fighter->GetComponent<game::RgContainer>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->PartCount(), game::kBodyPartCount);
    EXPECT_EQ(container->container.back().id, BodyID::None)
        << "the root registers last, when the container starts";
    bool player = fighter == Player();
    auto side = player ? game::ClassChar::Player : game::ClassChar::Enemy;
    rf::Object* body = fighter->Child(0);
    for (int n = 1; n <= game::kBodyPartCount; ++n) {
      auto id = static_cast<BodyID>(n);
      rf::Object* part = PartOf(fighter, id);
      ASSERT_NE(part, nullptr) << n;
      auto* partBody = part->GetComponent<game::PartBody>();
      const game::BodyConfig& config = game::PartBody::LoadConfig(side, id);
      // Tags by role, on the part and its collider.
      EXPECT_EQ(part->Tag(), game::RoleTag(partBody->bodyType));
      EXPECT_NE(part->GetComponent<rf::CapsuleCollider>(), nullptr);
      // Tuned when it woke: mass, limits around the rest angle, continuous collision.
      EXPECT_NEAR(partBody->rg2d->Mass(), config.mass, 1e-3) << n;
      EXPECT_TRUE(partBody->rg2d->IsBullet());
      EXPECT_TRUE(partBody->hj2d->UseLimits());
      EXPECT_NEAR(partBody->hj2d->LowerLimit(), -config.lowerAngle, 1e-3);
      EXPECT_NEAR(partBody->hj2d->UpperLimit(), config.upperAngle, 1e-3);
      EXPECT_FALSE(partBody->bBreak);
      // A fixed joint exactly when the config asks, to the hinge's body.
      auto* weld = part->GetComponent<rf::FixedJoint>();
      EXPECT_EQ(weld != nullptr, config.bAddFixedJoint) << n;
      if (weld) {
        EXPECT_EQ(weld->ConnectedBody(), partBody->hj2d->ConnectedBody());
      }
      // The hit receiver matches the part; defending parts carry their critical art.
      auto* hit = part->GetComponent<game::BodyHit>();
      EXPECT_EQ(hit->bodyId, id);
      EXPECT_EQ(hit->bodyType, partBody->bodyType);
      EXPECT_EQ(part->GetComponent<game::SpriteContainer>() != nullptr,
                partBody->bodyType != BodyType::Attack);
      // Sprites: the first child's sprite on "p1" at the config's order; its first child the
      // flash, hidden.
      EXPECT_EQ(partBody->sprMain, part->Child(0)->GetComponent<rf::ShapeRenderer>());
      EXPECT_EQ(partBody->sprMain->sortingLayer, "p1");
      EXPECT_EQ(partBody->sprMain->orderInLayer, config.orderInLayer);
      EXPECT_FALSE(hit->sprHit->Enabled());
      EXPECT_EQ(hit->sprHit->Owner(), part->Child(0)->Child(0));
    }
    // Hinges: the torso on the root at (0, 0), the head on the root's first child's first
    // child, every other part on its parent part.
    rf::HingeJoint* torso = On<rf::HingeJoint>(fighter, BodyID::BodyT);
    EXPECT_EQ(torso->ConnectedBody(), fighter->GetComponent<rf::Rigidbody>());
    EXPECT_EQ(torso->Anchor(), (rf::Vec2{0, 0}));
    EXPECT_EQ(On<rf::HingeJoint>(fighter, BodyID::Head)->ConnectedBody(),
              body->Child(0)->GetComponent<rf::Rigidbody>());
    EXPECT_EQ(On<rf::HingeJoint>(fighter, BodyID::HandL)->ConnectedBody(),
              On<rf::Rigidbody>(fighter, BodyID::ArmL));
    EXPECT_EQ(On<rf::HingeJoint>(fighter, BodyID::FootR)->ConnectedBody(),
              On<rf::Rigidbody>(fighter, BodyID::LegR));
    // Arms stiffen: ArmL is the left one; only the player's are driven by the steering.
    EXPECT_TRUE(On<game::ArmControl>(fighter, BodyID::ArmL)->bLeft);
    EXPECT_FALSE(On<game::ArmControl>(fighter, BodyID::ArmR)->bLeft);
    EXPECT_EQ(On<game::ArmControl>(fighter, BodyID::ArmR)->bUpdate, player);
    EXPECT_NE(fighter->FindChild("onlyGround"), nullptr);
    EXPECT_TRUE(fighter->FindChild("onlyGround")->ActiveSelf());
    EXPECT_EQ(fighter->GetComponent<game::RagdollControl>()->tBodyT, PartOf(fighter, BodyID::BodyT));
  }
}

TEST_F(RagdollTest, PartsLoadTheirSidesBodyConfigByNumberAndName) {
  EXPECT_EQ(game::PartBody::ConfigPath(game::ClassChar::Player, BodyID::Head),
            "CharacterConfig/C1/BodyConfig/1Head");
  EXPECT_EQ(game::PartBody::ConfigPath(game::ClassChar::Enemy, BodyID::FootL),
            "CharacterConfig/C2/BodyConfig/13FootL");
  rf::LogCapture log;
  for (auto side : {game::ClassChar::Player, game::ClassChar::Enemy}) {
    for (int n = 1; n <= game::kBodyPartCount; ++n) {
      const game::BodyConfig& c = game::PartBody::LoadConfig(side, static_cast<BodyID>(n));
      EXPECT_GT(c.mass, 0) << n;
      EXPECT_GT(c.lowerAngle + c.upperAngle, 0) << n;
    }
  }
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(RagdollTest, HeadWithTheFixedOrderFlagDrawsAt150WhateverItsConfig) {
  game::FighterSpec spec =
      game::FighterTemplates::Spec(game::FighterTemplates::HeroTemplatePath(game::CharacterID::C1));
  spec.bFixOderLayerForHead = true;
  rf::Object* root = rf::SceneManager::Persistent().CreateObject("Fixed");
  {
    rf::ConstructionScope scope;
    game::FighterTemplates::Build(*root, spec);
  }
  EXPECT_EQ(On<game::PartBody>(root, BodyID::Head)->sprMain->orderInLayer, 150);
  EXPECT_EQ(On<game::PartBody>(root, BodyID::BodyT)->sprMain->orderInLayer,
            game::PartBody::LoadConfig(game::ClassChar::Player, BodyID::BodyT).orderInLayer);
}

TEST_F(RagdollTest, HeadTurnsWithInertia0Point4) {
  BuildArena();
  EXPECT_NEAR(On<rf::Rigidbody>(Player(), BodyID::Head)->Inertia(), 0.4f, 1e-4);
}

// A lone root body with the knock reaction: no gravity, nothing joined, so the push shows
// directly in its velocity.
class KnockTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    rf::PhysicsWorld::Instance().SetGravity({0, 0});
    root = rf::SceneManager::Persistent().CreateObject("Root");
    {
      rf::ConstructionScope scope;
      body = root->AddComponent<rf::Rigidbody>();
      body->SetMass(10);
      body->SetInertia(1);
      root->AddComponent<game::StatusDz>()->classChar = game::ClassChar::Enemy;
      root->AddComponent<game::RgContainer>();
      movement = root->AddComponent<game::Movement>();
      ragdoll = root->AddComponent<game::RagdollControl>();
      ragdoll->delayOnhit = 0.5f;
    }
    Frames(1);
  }
  float SpeedAfterStep() {
    Frames(1);
    return body->Velocity().Length();
  }
  rf::Object* root = nullptr;
  rf::Rigidbody* body = nullptr;
  game::Movement* movement = nullptr;
  game::RagdollControl* ragdoll = nullptr;
};

TEST_F(KnockTest, TwoBlowsWithinHalfASecondPushOnceAndStunOnce) {
  float step = rf::Time::FixedDeltaTime();
  ragdoll->OnHit({1, 0}, true);
  EXPECT_TRUE(movement->bStun);
  EXPECT_TRUE(ragdoll->bHit);
  float first = SpeedAfterStep();
  EXPECT_NEAR(first, game::ConfigBase::forceOnHit * step / 10, 1e-3);
  Seconds(0.2);
  ragdoll->OnHit({1, 0}, true);
  EXPECT_NEAR(SpeedAfterStep(), first, 1e-3) << "the second knock adds no push and keeps the velocity";
  EXPECT_EQ(ragdoll->countForce, 2);
  // The stun ends delayOnhit after the first blow, not the second.
  Seconds(0.24);
  EXPECT_TRUE(movement->bStun);
  Seconds(0.06);
  EXPECT_FALSE(movement->bStun);
  EXPECT_FALSE(ragdoll->bHit);
  // 0.5 s of real time after the first push, knocks push again (from standstill).
  EXPECT_EQ(ragdoll->countForce, 0);
  ragdoll->OnHit({0, 2}, true);
  EXPECT_NEAR(body->Velocity().Length(), 0, 1e-4) << "the first knock of a series stops the body first";
  EXPECT_NEAR(SpeedAfterStep(), 2 * game::ConfigBase::forceOnHit * step / 10, 1e-3);
}

TEST_F(KnockTest, AKnockThatIsNoRealHitPushesWith2800AndStunsHalfAsLong) {
  ragdoll->OnHit({1, 0}, false);
  EXPECT_NEAR(SpeedAfterStep(), 2800 * rf::Time::FixedDeltaTime() / 10, 1e-3);
  Seconds(0.22);
  EXPECT_TRUE(movement->bStun);
  Seconds(0.05);
  EXPECT_FALSE(movement->bStun);
}

TEST_F(KnockTest, TheStunCountsGameTimeAndTheForceResetRealTime) {
  ragdoll->OnHit({1, 0}, true);
  rf::Time::SetTimeScale(0.25f);
  Seconds(0.6);  // 0.15 s of game time: still stunned; 0.6 s of real time: force counter reset
  EXPECT_TRUE(movement->bStun);
  EXPECT_EQ(ragdoll->countForce, 0);
  rf::Time::SetTimeScale(1);
}

// Breaking a part on its own: the 13 pushes of a normal death, the loosened part, the pose.
class PartBreakTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    BuildArena();
    rf::PhysicsWorld::Instance().SetGravity({0, 0});
  }
};

TEST_F(PartBreakTest, BreakBodyPushesWithVelocityTimes1000EveryCallAndTearsTheHinge) {
  auto* part = On<game::PartBody>(Enemy(), BodyID::HandL);
  part->hj2d->SetEnabled(false);  // a hinge already gone: the push and the flag still come
  part->fj2d->SetEnabled(false);
  Frames(1);
  part->rg2d->SetVelocity({0.01f, 0});
  part->rg2d->SetAngularVelocity(0);
  float mass = part->rg2d->Mass();
  for (int i = 0; i < 13; ++i) part->BreakBody({0, -1});
  EXPECT_TRUE(part->bBreak);
  EXPECT_EQ(part->hj2d->BreakForce(), 0);
  rf::PhysicsWorld::Instance().Step(rf::Time::FixedDeltaTime());
  float expected = 0.01f + 13 * 1000 * 0.01f * rf::Time::FixedDeltaTime() / mass;
  EXPECT_NEAR(part->rg2d->Velocity().x, expected, expected * 0.02f);
}

TEST_F(PartBreakTest, BreakLoosensOnceSoAStrongPullTearsIt) {
  auto* part = On<game::PartBody>(Enemy(), BodyID::ArmL);
  part->Break();
  EXPECT_TRUE(part->bBreak);
  EXPECT_EQ(part->hj2d->BreakForce(), 500);
  EXPECT_FALSE(part->fj2d->Enabled());
  part->hj2d->SetBreakForce(rf::Joint::kUnbreakable);
  part->fj2d->SetEnabled(true);
  part->Break();  // the second call does nothing
  EXPECT_EQ(part->hj2d->BreakForce(), rf::Joint::kUnbreakable);
  EXPECT_TRUE(part->fj2d->Enabled());
}

TEST_F(RagdollTest, DealthNormalTearsEveryLoadedHingeOnTheNextStepWithOneBurstPerBleedingPart) {
  BuildArena();
  rf::Object* enemy = Enemy();
  auto* container = enemy->GetComponent<game::RgContainer>();
  int bleeding = 0;
  for (int n = 1; n <= game::kBodyPartCount; ++n) {
    bleeding += game::PartBody::LoadConfig(game::ClassChar::Enemy, static_cast<BodyID>(n)).bBloodBreak;
  }
  ASSERT_GT(bleeding, 0);
  // The whole body drifts slowly: every part is pushed by its own velocity x 1000, thirteen
  // times, so light parts shoot away from heavy ones.
  for (const auto& e : container->container) e.body->SetVelocity({0.05f, 0});
  container->DealthNormal();
  EXPECT_FALSE(enemy->FindChild("onlyGround")->ActiveSelf());
  for (int n = 1; n <= game::kBodyPartCount; ++n) {
    auto* part = On<game::PartBody>(enemy, static_cast<BodyID>(n));
    EXPECT_TRUE(part->bBreak);
    if (part->fj2d) {
      EXPECT_FALSE(part->fj2d->Enabled()) << n;
    }
  }
  Frames(1);
  std::set<int> intact;
  for (int n = 1; n <= game::kBodyPartCount; ++n) {
    if (!On<rf::HingeJoint>(enemy, static_cast<BodyID>(n))->IsBroken()) intact.insert(n);
  }
  EXPECT_TRUE(intact.empty()) << "hinges still holding: " << intact.size();
  EXPECT_EQ(game::EffectManager::Instance()->bloodBreakCount, bleeding);
  // The parts fly apart: a hand ends up well away from the torso it hung on.
  Seconds(0.4);
  EXPECT_GT(
      rf::Vec2::Distance(PartOf(enemy, BodyID::HandL)->Position(), PartOf(enemy, BodyID::BodyT)->Position()),
      3.0f);
}

TEST_F(RagdollTest, DeathAndSkillVariantsOfTheContainer) {
  BuildArena(game::CharacterID::C5, game::CharacterID::C12, 2);
  // BreakBody: onlyGround off, every part torn.
  rf::Object* first = Enemy(0);
  first->GetComponent<game::RgContainer>()->BreakBody({1, 0});
  EXPECT_FALSE(first->FindChild("onlyGround")->ActiveSelf());
  EXPECT_EQ(On<rf::HingeJoint>(first, BodyID::Head)->BreakForce(), 0);
  // ActiveSkill: the root and every part static, back in the rest pose.
  rf::Object* second = Enemy(1);
  rf::Object* arm = PartOf(second, BodyID::ArmR);
  auto* armPart = arm->GetComponent<game::PartBody>();
  rf::Vec2 rest = armPart->posNormal;
  arm->SetLocalPosition(rest + rf::Vec2{0.3f, 0.2f});
  arm->SetLocalRotation(40);
  second->GetComponent<game::RgContainer>()->ActiveSkill();
  EXPECT_EQ(second->GetComponent<rf::Rigidbody>()->BodyType(), rf::RigidbodyType::Static);
  EXPECT_EQ(armPart->rg2d->BodyType(), rf::RigidbodyType::Static);
  EXPECT_EQ(arm->LocalPosition(), rest);
  EXPECT_EQ(arm->LocalRotation(), armPart->quaNormal);
  // ResetVelocity stops every body, the root's too, and keeps the spins.
  rf::Object* player = Player();
  auto* container = player->GetComponent<game::RgContainer>();
  for (const auto& e : container->container) {
    e.body->SetVelocity({3, 1});
    e.body->SetAngularVelocity(30);
  }
  container->ResetVelocity();
  for (const auto& e : container->container) {
    EXPECT_EQ(e.body->Velocity(), (rf::Vec2{0, 0}));
    EXPECT_NEAR(e.body->AngularVelocity(), 30, 1e-3);
  }
}

TEST_F(RagdollTest, AFighterStandsOnItsOnlyGroundWithItsFeetOffTheFloor) {
  BuildArena();
  Seconds(2);
  for (rf::Object* fighter : {Player(), Enemy()}) {
    EXPECT_NEAR(fighter->Rotation(), 0, 3) << "upright";
    for (BodyID foot : {BodyID::FootL, BodyID::FootR}) {
      EXPECT_GT(PartOf(fighter, foot)->Position().y, game::PracticeArena::kFloorTop) << "above the floor";
    }
    EXPECT_GT(PartOf(fighter, BodyID::Head)->Position().y, PartOf(fighter, BodyID::BodyB)->Position().y);
  }
}

}  // namespace
}  // namespace fighter_test
