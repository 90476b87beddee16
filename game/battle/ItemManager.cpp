#include "game/battle/ItemManager.h"

namespace game {

void ItemManager::Awake() {
  if (!instance_) instance_.Reset(this);
}

void ItemManager::OnReadyFight() {}

void ItemManager::ActiveAllPropertis() {}

}  // namespace game
