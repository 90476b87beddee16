// The world transform of objects in a hierarchy: the maps worked out once for many points give
// the same bits as the transform asked point by point.
#include <gtest/gtest.h>

#include <random>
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

}  // namespace
}  // namespace rf
