// The world transform of objects in a hierarchy: the maps worked out once for many points give
// the same bits as the transform asked point by point.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace rf {
namespace {

class TransformTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); }
  void TearDown() override { Engine::Reset(); }
};

TEST_F(TransformTest, MapsTakenOnceGiveTheBitsOfThePointByPointTransform) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-500, 500);
  std::uniform_real_distribution<float> turn(-720, 720);
  std::uniform_real_distribution<float> scale(-3, 3);
  std::vector<Object*> objects;
  for (int root = 0; root < 8; ++root) {
    Object* object = SceneManager::Persistent().CreateObject("root");
    for (int depth = 0; depth < 7; ++depth) {
      object->SetLocalPosition({place(random), place(random)});
      object->SetLocalRotation(depth % 3 == 0 ? 0 : turn(random));
      // Now and then a scale of nothing along one side, as a collapsed widget has.
      object->SetLocalScale({depth == 4 ? 0 : scale(random), scale(random)});
      objects.push_back(object);
      object = object->CreateChild("child");
    }
  }
  for (Object* object : objects) {
    WorldToLocal toLocal = object->InverseTransform();
    for (int i = 0; i < 20; ++i) {
      Vec2 world{place(random), place(random)};
      Vec2 once = toLocal(world);
      Vec2 each = object->InverseTransformPoint(world);
      ASSERT_EQ(once.x, each.x);
      ASSERT_EQ(once.y, each.y);
      float degrees = turn(random);
      Vec2 turned = Turn(degrees)(world);
      Vec2 rotated = Rotate(world, degrees);
      ASSERT_EQ(turned.x, rotated.x);
      ASSERT_EQ(turned.y, rotated.y);
    }
  }
}

// A walk down the tree carries each object's placement to its children: every object gets the
// bits its own Position(), LossyScale() and Rotation() give, also down a chain deeper than the
// 32 levels Position() unrolls.
TEST_F(TransformTest, PlacementsCarriedDownATreeGiveTheBitsOfEachObjectsOwn) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> place(-500, 500);
  std::uniform_real_distribution<float> turn(-720, 720);
  std::uniform_real_distribution<float> scale(-3, 3);
  std::vector<std::pair<Object*, Object::Placement>> walk;
  for (int depth : {1, 5, 40}) {
    Object* root = SceneManager::Persistent().CreateObject("root");
    root->SetLocalPosition({place(random), place(random)});
    root->SetLocalRotation(turn(random));
    Object::Placement placement = root->WorldPlacement();
    Object* object = root;
    for (int level = 0; level < depth; ++level) {
      for (int sibling = 0; sibling < 3; ++sibling) {
        Object* child = object->CreateChild("child");
        child->SetLocalPosition({place(random), place(random)});
        child->SetLocalRotation(sibling == 0 ? 0 : turn(random));
        child->SetLocalScale({scale(random), level == 3 ? 0 : scale(random)});
        walk.emplace_back(child, child->PlacementUnder(placement));
      }
      object = walk.back().first;
      placement = walk.back().second;
    }
  }
  for (const auto& [object, carried] : walk) {
    ASSERT_EQ(carried.position.x, object->Position().x);
    ASSERT_EQ(carried.position.y, object->Position().y);
    ASSERT_EQ(carried.scale.x, object->LossyScale().x);
    ASSERT_EQ(carried.scale.y, object->LossyScale().y);
    ASSERT_EQ(carried.rotation, object->Rotation());
  }
}

}  // namespace
}  // namespace rf
