/*
 * Opens the campaign's reward boxes and pays what they hold. OpenAfterWin filters out special
 * fights and hands over to OpenDueBoxes, which walks the three boxes of one map and mode. For each
 * box due it marks the claim, pays from the lazily loaded table and may make a hero available, and
 * only then shows a pop-up. The claim is stored under the BoxKey string, so changing that format
 * would lose track of boxes already opened.
 */
#include "game/economy/LevelRewardManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Templates.h"
#include "game/data/CharacterData.h"
#include "game/data/LEVEL.h"
#include "game/data/LevelData.h"
#include "game/data/RewardTables.h"
#include "game/economy/RewardPayout.h"
#include "game/economy/UILevelReward.h"
#include "game/fighter/BadLogic.h"

namespace game {
namespace {

std::unique_ptr<LevelRewardData> data;
const rf::ProcessReset resetData{&LevelRewardManager::ResetStatics};

// Accepts exactly "map1" to "map5": "map3" gives 3, while "map7", "map12" and "Map3" give 0, which
// callers treat as no map.
int MapNumber(std::string_view idMap) {
  if (idMap.rfind("map", 0) != 0 || idMap.size() != 4) return 0;
  int n = idMap[3] - '0';
  return n >= 1 && n <= 5 ? n : 0;
}

}  // namespace

// The reference stays valid until ResetStatics drops the table; the next call then loads it
// afresh.
const LevelRewardData& LevelRewardManager::Data() {
  if (!data) data = std::make_unique<LevelRewardData>(LevelRewardData::Load());
  return *data;
}

void LevelRewardManager::ResetStatics() { data.reset(); }

// Columns follow indexLevels: map 2, level 9 is box 1 of row 1, so C8. A level without a box, a
// map outside 1 to 5 or a None cell leaves `availaible` unset by this function.
UnLockHero LevelRewardManager::unlockHero(int mapNumber, int level) {
  // Map 1 starts with the heroes the player already has; map 5 ends on the last one.
  static constexpr CharacterID kHeroes[5][3] = {{CharacterID::None, CharacterID::C5, CharacterID::C6},
                                                {CharacterID::C7, CharacterID::C8, CharacterID::C9},
                                                {CharacterID::C10, CharacterID::C11, CharacterID::C12},
                                                {CharacterID::C13, CharacterID::C14, CharacterID::C15},
                                                {CharacterID::C16, CharacterID::C17, CharacterID::None}};
  UnLockHero hero;
  if (mapNumber < 1 || mapNumber > 5) return hero;
  for (size_t box = 0; box < indexLevels.size(); ++box) {
    if (indexLevels[box] != level) continue;
    hero.idHero = kHeroes[mapNumber - 1][box];
    hero.availaible = hero.idHero != CharacterID::None;
  }
  return hero;
}

// The mode is part of the key, so the same box is claimed separately in each mode.
std::string LevelRewardManager::BoxKey(std::string_view idMap, MODE mode, int level) {
  return std::string(idMap) + std::string(EnumName(mode)) + "_" + std::to_string(level);
}

int LevelRewardManager::OpenDueBoxes(std::string_view idMap, MODE mode, int passedUpTo, rf::Object* parent) {
  int map = MapNumber(idMap);
  if (map == 0) return 0;
  int opened = 0;
  for (size_t box = 0; box < indexLevels.size(); ++box) {
    int level = indexLevels[box];
    std::string key = BoxKey(idMap, mode, level);
    // GetLevelReward is true while the box is still unclaimed. With `passedUpTo` 10, boxes 4 and 9
    // are considered and box 14 is left for later.
    if (level > passedUpTo || !LevelData::GetLevelReward(key)) continue;
    // Claimed and paid before anything is shown: leaving the screen cannot lose the reward.
    LevelData::SetLevelReward(key);
    // The table counts map, mode and box from 0: the box after level 9 of map 2 is asked for as
    // map 1, box 1.
    LevelReward reward = Data().GetCurrentReward(map - 1, EnumValue(mode) - 1, static_cast<int>(box));
    RewardPayout::Pay(reward.typeReward, reward.ValueReward);
    UnLockHero hero = unlockHero(map, level);
    std::string heroId(EnumName(hero.idHero));
    // The hero is the same in every mode, so a box opened in a second mode still pays its reward
    // but does not announce the hero again.
    bool newHero = hero.availaible && !CharacterData::GetCharacterUnlock(heroId) &&
                   !CharacterData::GetCharacterAvailaibleUnlock(heroId);
    if (newHero) CharacterData::SetCharacterAvailaibleUnlock(heroId, true);
    rf::Log::Info("LevelReward: box " + key + " opened");
    ++opened;
    // A missing parent or pop-up skips only the display; the box is already paid and counted.
    if (!parent) continue;
    rf::Object* popup = rf::Templates::Instantiate(UILevelReward::kTemplatePath, parent);
    auto* shown = popup ? popup->GetComponent<UILevelReward>() : nullptr;
    if (!shown) continue;
    if (newHero) {
      shown->SetupReward(reward.typeReward, reward.ValueReward, level, hero.idHero);
    } else {
      shown->SetupReward(reward.typeReward, reward.ValueReward, level);
    }
  }
  return opened;
}

int LevelRewardManager::OpenAfterWin(const LEVEL& level, rf::Object* parent) {
  if (BadLogic::bTutorial || BadLogic::bTryLevel) return 0;
  return OpenDueBoxes(level.IDMap, level.Mode, level.Level, parent);
}

}  // namespace game
