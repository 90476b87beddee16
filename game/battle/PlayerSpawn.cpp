/*
 * Turns a hero id into a fighter standing in the scene. On waking it parses the resource table and
 * settles the id; on start it looks that id up and spawns the matching template through the
 * practice arena's spawner. A missing table entry or a failed spawn goes to BattleStartCheck
 * instead, and the player reference is left as it was.
 */
#include "game/battle/PlayerSpawn.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/battle/BattleStartCheck.h"
#include "game/battle/PracticeArena.h"
#include "game/data/CharacterData.h"
#include "game/data/Enums.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/LaunchOptions.h"

namespace game {
namespace {

// Carriage returns count as blanks, so a table with Windows line ends gives the same names; a
// string of blanks becomes empty.
std::string Trim(std::string s) {
  size_t a = s.find_first_not_of(" \t\r");
  size_t b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

}  // namespace

void PlayerSpawn::GetData(const std::string& text) {
  listCharResources.clear();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Only the first underscore splits, so "C5_Big_One" gives id C5 and resource Big_One. Lines
    // without one are skipped, and a repeated id keeps its last entry.
    size_t cut = line.find('_');
    if (cut != std::string::npos) listCharResources[Trim(line.substr(0, cut))] = Trim(line.substr(cut + 1));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

std::string PlayerSpawn::ChosenHero() {
  std::string id = BadLogic::bTryLevel ? CharacterData::TryCharacterID : CharacterData::CurrentCharacterID();
  // A hero trial ignores the command line.
  if (!BadLogic::bTryLevel && !LaunchOptions::hero.empty()) {
    auto asked = EnumParse<CharacterID>(LaunchOptions::hero);
    if (asked && *asked != CharacterID::None) {
      id = LaunchOptions::hero;
    } else {
      rf::Log::Warning("Main: unknown hero \"" + LaunchOptions::hero + "\"; the profile's hero fights");
    }
  }
  // An empty or "None" profile hero falls back to C1.
  return id.empty() || id == "None" ? "C1" : id;
}

void PlayerSpawn::Awake() {
  GetData(rf::Resources::LoadText("CharacterConfig/CharResources").value_or(""));
  idChar = ChosenHero();
}

rf::Object* PlayerSpawn::SpawnPlayer() {
  if (bTEST) return nullptr;
  rf::Scene* scene = Owner()->GetScene();
  auto found = listCharResources.find(idChar);
  if (found == listCharResources.end()) {
    BattleStartCheck::Refuse(scene,
                             "\"CharacterConfig/CharResources.txt\" names no resource for hero " + idChar);
    return nullptr;
  }
  rf::Object* fighter =
      scene ? PracticeArena::SpawnFighter(*scene, "CharacterPrefabs/" + found->second, posStart.x) : nullptr;
  if (!fighter) {
    BattleStartCheck::Refuse(
        scene, "hero " + idChar + " (\"CharacterPrefabs/" + found->second + "\") cannot be made");
    return nullptr;
  }
  if (fighter) fighter->SetName("Player " + found->second);
  player.Reset(fighter);
  return fighter;
}

}  // namespace game
