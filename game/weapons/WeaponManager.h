#pragma once
// The battle's weapon service (scene singleton; the first instance to wake): spawns a
// fighter's weapons beside it (the paired and doubled kinds too), knows how many clashes an
// enemy's weapon takes on this level, and fires the call for the second weapon of a pair.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/fighter/WeaponSupply.h"

namespace rf {
class Object;
}

namespace game {

class WeaponManager : public rf::Component, public WeaponSupply {
 public:
  static constexpr float kSideOffset = 2;  // beside the fighter: + for the player, - for an enemy
  static constexpr float kAboveOffset = 2;

  // The first instance to wake; a fight scene has one (FightServicesCheck), a bare arena none.
  static WeaponManager* Instance() { return instance.Get(); }

  std::string path = "WeaponPrefabs/Weapon_";
  std::string pathDrop = "WeaponConfig/WeaponDrop";
  // Knock-out thresholds of enemy weapons on this level, by the holding arm's hit level.
  std::array<int, 3> EnemyRatioDrop{1, 1, 1};
  std::function<void()> PingDoubleWeaponStart;

  // Spawns weapon `ID` beside `pos` (+2 to its right for the player, -2 for an enemy, 2 above);
  // the doubled kinds get a mirrored copy on the other side, W1 its W2 there.
  void SpawnWeapon(rf::Object* pos, WeaponID ID, bool bPlayer) override;
  static bool CheckDoubleWeapon(WeaponID ID);
  void Register_PingDoubleWeaponStart(std::function<void()> a) { PingDoubleWeaponStart = std::move(a); }
  void Call_PingDoubleWeaponStart();

  // The last request, for tests and tools.
  WeaponID lastSpawned = WeaponID::None;
  bool lastForPlayer = false;
  int spawnCount = 0;
  // The weapons the last request made (the second one null for a single weapon).
  std::array<rf::Ref<rf::Object>, 2> lastWeapons;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  rf::Object* Make(WeaponID ID, rf::Vec2 at, bool mirrored, bool bPlayer, bool second);
  rf::Connection installed_;  // as the fighters' weapon supply
  static inline rf::Ref<WeaponManager> instance;
};

}  // namespace game
