// Every map arena: built from its template at the origin with a solid ground whose top is at
// y = -6, walls at x = +-17 and the ceiling at 13, at least one hazard that hurts (its damage
// rate from the table once started) and at least one zone enemies detour around.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ai/TriggerObjectCache.h"
#include "game/battle/CacheObject.h"
#include "game/battle/MapArenas.h"
#include "game/battle/ObjectManager.h"
#include "game/battle/ThornScript.h"
#include "game/boot/GameSetup.h"
#include "game/fighter/FighterLayers.h"

namespace game {
namespace {

// Builds each numbered map from its registered template in the persistent scene, then probes it in
// two ways: rays against the ground layer measure the shell, and a walk over the object tree finds
// hazards and zones. SetUp resets the engine and the process state before it installs an in-memory
// profile and registers the templates. TearDown clears the current profile while the store still
// exists. Each map is destroyed before the next is built, so that one pass does not measure the
// walls of another.
class MapArenasTest : public testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    ResetProcessState();
    profile = rf::PrefsStore::OpenInMemory();
    rf::Prefs::SetCurrent(profile.get());
    RegisterArenaTemplates();
  }
  void TearDown() override {
    rf::Engine::Reset();
    ResetProcessState();
    rf::Prefs::SetCurrent(nullptr);
  }
  // Depth first, parent before children. It appends to the vector without clearing it, and the
  // pointers are borrowed, so they must not be used after the map is destroyed.
  static void Walk(rf::Object* o, std::vector<rf::Object*>& out) {
    out.push_back(o);
    for (const auto& c : o->Children()) Walk(c.get(), out);
  }

  std::unique_ptr<rf::PrefsStore> profile;
};

TEST_F(MapArenasTest, EveryMapBuildsAWholeArenaWithHazardsAndZones) {
  for (int n = 1; n <= MapArenas::kMaps; ++n) {
    SCOPED_TRACE(n);
    std::string path = "MapBackground/Map" + std::to_string(n);
    EXPECT_EQ(MapArenas::TemplatePath(n), path);
    ASSERT_TRUE(rf::Templates::Exists(path));
    rf::Object* map = rf::Templates::InstantiateInScene(path, rf::SceneManager::Persistent());
    ASSERT_NE(map, nullptr);
    // The damage rates checked below are filled in when the components start, so the arena needs
    // frames before it is inspected.
    for (int i = 0; i < 2; ++i) rf::Engine::Tick(1.0 / 60);

    // Raycast takes a mask with one bit per layer, not the layer's index.
    int ground = 1 << FighterLayers::Ground();
    auto down = rf::Physics::Raycast({-10, 5}, {0, -1}, 30, ground);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down.point.y, -6, 1e-3);
    EXPECT_TRUE(down.object->CompareTag("Ground"));
    auto up = rf::Physics::Raycast({-10, 0}, {0, 1}, 30, ground);
    ASSERT_TRUE(up);
    EXPECT_NEAR(up.point.y, 13, 1e-3);
    for (float side : {-1.0f, 1.0f}) {
      // Cast at y = -5, one unit above the floor, so the ray runs along the ground and must meet
      // the wall first; the expected x is -17 or 17.
      auto wall = rf::Physics::Raycast({0, -5}, {side, 0}, 30, ground);
      ASSERT_TRUE(wall);
      EXPECT_NEAR(wall.point.x, 17 * side, 1e-3);
    }

    std::vector<rf::Object*> all;
    Walk(map, all);
    int hazards = 0, zones = 0;
    for (rf::Object* o : all) {
      if (o->CompareTag("Object")) {
        ++hazards;
        auto* thorn = o->GetComponent<ThornScript>();
        auto* cache = o->GetComponent<CacheObject>();
        ASSERT_NE(thorn, nullptr) << o->Name();
        ASSERT_NE(cache, nullptr) << o->Name();
        EXPECT_NE(thorn->objectID, ObjectID::None) << o->Name();
        EXPECT_GT(cache->rateDamage, 0) << o->Name();
        auto* collider = o->GetComponent<rf::Collider>();
        ASSERT_NE(collider, nullptr) << o->Name();
        // Hits are dealt from collision callbacks, which a trigger does not raise, and the layers
        // must collide for a contact to exist at all.
        EXPECT_FALSE(collider->IsTrigger()) << o->Name() << " would not hurt";
        EXPECT_TRUE(rf::PhysicsLayers::LayersCollide(o->Layer(), rf::PhysicsLayers::kDefault)) << o->Name();
      }
      if (o->CompareTag("TriggerObject")) {
        ++zones;
        EXPECT_NE(o->GetComponent<TriggerObjectCache>(), nullptr) << o->Name();
        // Zones are no obstacle to the fighters' parts.
        EXPECT_FALSE(rf::PhysicsLayers::LayersCollide(o->Layer(), rf::PhysicsLayers::kDefault)) << o->Name();
      }
    }
    EXPECT_GE(hazards, 1);
    EXPECT_GE(zones, 1);
    EXPECT_NE(ObjectManager::Instance(), nullptr);
    rf::Object::Destroy(map);
    rf::Engine::Tick(1.0 / 60);
  }
}

}  // namespace
}  // namespace game
