// FollowAll copies its target after all per-frame work; ChangeLayer reaches direct children only.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/shell/ChangeLayer.h"
#include "game/shell/FollowAll.h"

namespace game {
namespace {

// Moves its object during Update, as a fighter would.
class Walker : public rf::Component {
 protected:
  void Update() override { Owner()->SetPosition(Owner()->Position() + rf::Vec2{1, 0}); }
};

TEST(FollowAndLayerTest, FollowerCopiesTheTargetsPositionAndRotationOfTheSameFrame) {
  rf::Engine::Reset();
  rf::Scene& scene = rf::SceneManager::Persistent();
  // The follower comes first in the update order; it still sees this frame's move.
  rf::Object* follower = scene.CreateObject("follower");
  rf::Object* target = scene.CreateObject("target");
  target->AddComponent<Walker>();
  target->SetRotation(30);
  follower->AddComponent<FollowAll>()->target = target;
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(follower->Position(), target->Position());
  EXPECT_FLOAT_EQ(follower->Rotation(), 30);
  rf::Engine::Reset();
}

TEST(FollowAndLayerTest, ChangeLayerAllSetsDirectChildrenOnly) {
  rf::Engine::Reset();
  rf::Object* root = rf::SceneManager::Persistent().CreateObject("root");
  rf::Object* child = root->CreateChild("child");
  rf::Object* grandchild = child->CreateChild("grandchild");
  root->AddComponent<ChangeLayer>()->ChangeLayerAll(9);
  EXPECT_EQ(root->Layer(), 0);
  EXPECT_EQ(child->Layer(), 9);
  EXPECT_EQ(grandchild->Layer(), 0);
  rf::Engine::Reset();
}

}  // namespace
}  // namespace game
