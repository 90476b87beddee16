/*
 * Picks the map 1 level to play from the player's progress, charges stamina for it and starts its
 * battle.
 */
#include "game/battle/CampaignEntry.h"

#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/economy/StaminaManager.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/CacheScene.h"
#include "game/shell/Manager.h"
#include "game/shell/SceneName.h"

namespace game {

// An unreadable mode, or one whose value is 0, falls back to Normal. The reached level is clamped,
// so 0 still gives level 1.
LEVEL CampaignEntry::NextLevel() {
  MODE mode = EnumParse<MODE>(LevelData::GetCurrentMode("map1")).value_or(MODE::Normal);
  if (EnumValue(mode) == 0) mode = MODE::Normal;
  int reached = LevelData::GetMaxLevelUnlock("map1", mode);
  return LEVEL{"map1", 1, mode, std::clamp(reached, 1, LevelData::MaxLevelMap)};
}

// Stamina is charged first, so a refusal leaves the battle state untouched.
bool CampaignEntry::Play() {
  StaminaManager* stamina = StaminaManager::Instance();
  if (!stamina || !stamina->Play(GameData::PriceStamina)) return false;
  // The first fight's record (map3) is the tutorial's, never the campaign's.
  BadLogic::bTutorial = false;
  BadLogic::bTryLevel = false;
  // Must be set before the next line reads the map from it.
  LevelData::CurrentLevel = NextLevel();
  CacheScene::indexMap = LevelData::CurrentLevel->iIDMap;
  if (Manager* manager = Manager::Instance()) manager->LoadScene(SceneName::Main, true);
  return true;
}

}  // namespace game
