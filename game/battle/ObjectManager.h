#pragma once
// The arena hazards' table: one entry of stats per hazard kind, read from "Object/ObjectConfig"
// when the battle scene starts. Hazards ask it for their damage rate.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ContentRecords.h"

namespace game {

// Hazard kinds; the table holds kind k at index k - 1.
enum class ObjectID {
  None = 0,
  Luoicua = 1,      // saw blade
  Chuygai = 2,      // spiked mace
  Chong = 3,        // stake
  Vungdoc = 4,      // poison pool
  VungAxit = 5,     // acid pool
  Lua = 6,          // fire
  Honma = 7,        // wisp
  Muiten = 8,       // arrow
  Ngonthuong = 9,   // spear tip
  Thachnhu = 10,    // stalactite
  Axitroi = 11,     // falling acid
  Tinhcaulua = 12,  // fireball
};

class ObjectManager : public rf::Component {
 public:
  static constexpr int kKinds = 12;

  ObjectManager() { SetFrameCallsNeeded(false); }

  // The scene's first instance; null outside a battle.
  static ObjectManager* Instance() { return instance_.Get(); }

  ObjectConfig objectConfig;

  // The first entry of the kind's stats. A kind the table does not hold (None, out of range,
  // a short table) answers a harmless entry with no damage, and says so once per kind.
  ObjectInfo GetInfo(ObjectID ID);

 protected:
  void Awake() override;

 private:
  bool loaded_ = false;
  unsigned warned_ = 0;  // one bit per kind already reported
  static inline rf::Ref<ObjectManager> instance_;
};

// The kind's stats from the scene's table, or the table read afresh when no manager runs
// (a hazard built outside a battle, tools).
ObjectInfo HazardInfo(ObjectID ID);

}  // namespace game
