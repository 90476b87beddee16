/*
 * Answers a hazard kind with its stats from a table loaded on waking, or at the first question if
 * that comes earlier.
 */
#include "game/battle/ObjectManager.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void ObjectManager::Awake() {
  if (!instance_) instance_.Reset(this);
  objectConfig = ObjectConfig::Load();
  loaded_ = true;
}

ObjectInfo ObjectManager::GetInfo(ObjectID ID) {
  if (!loaded_) {
    objectConfig = ObjectConfig::Load();
    loaded_ = true;
  }
  int k = static_cast<int>(ID);
  // Kind k sits at index k - 1, so kind 3 reads index 2; kind 0 and kinds past the table's end
  // fall through.
  if (k >= 1 && static_cast<size_t>(k) <= objectConfig.list.size()) {
    return objectConfig.list[static_cast<size_t>(k - 1)].listInfo[0];
  }
  // Kinds 0 to 30 have a bit each and the rest share bit 31, which keeps the shift within 32 bits.
  unsigned bit = k >= 0 && k < 32 ? 1u << k : 1u << 31;
  if (!(warned_ & bit)) {
    warned_ |= bit;
    rf::Log::Warning("ObjectManager: Object/ObjectConfig has no entry for hazard " + std::to_string(k) +
                     "; it does no damage");
  }
  ObjectInfo none;
  return none;
}

ObjectInfo HazardInfo(ObjectID ID) {
  // A scene without the hazard table's manager reads the table itself.
  if (ObjectManager* manager = ObjectManager::Instance()) return manager->GetInfo(ID);
  ObjectConfig config = ObjectConfig::Load();
  int k = static_cast<int>(ID);
  if (k >= 1 && static_cast<size_t>(k) <= config.list.size())
    return config.list[static_cast<size_t>(k - 1)].listInfo[0];
  return ObjectInfo{};
}

}  // namespace game
