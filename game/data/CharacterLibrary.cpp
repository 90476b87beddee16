#include "game/data/CharacterLibrary.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

namespace game {
namespace {

constexpr std::string_view kFolder = "CharacterConfig/";
constexpr std::string_view kUnlockTable = "CharacterConfig/UnlockConfig";

// Definitions by name; unique_ptr so that references handed out stay valid as the map grows.
std::map<std::string, std::unique_ptr<Character>, std::less<>>& Cache() {
  static std::map<std::string, std::unique_ptr<Character>, std::less<>> cache;
  return cache;
}

}  // namespace

Character CharacterLibrary::Load(std::string_view name) {
  Character character;
  character.name = std::string(name);
  std::string path = std::string(kFolder) + std::string(name);
  rf::Asset asset = rf::Asset::Load(path);
  character.ReadAsset(asset.Root());
  std::optional<std::string> levelText = rf::Resources::LoadText(path);
  if (!levelText) {
    // Logged by Resources. Without its stat table the validation stops before the unlock
    // table, as for a broken row: the hero keeps its id and no stats.
    character.characterID = EnumParse<CharacterID>(name).value_or(CharacterID::None);
    return character;
  }
  std::optional<std::string> unlockText = rf::Resources::LoadText(kUnlockTable);
  character.Validate(*levelText, path + ".txt", unlockText.value_or(""), std::string(kUnlockTable) + ".txt");
  return character;
}

const Character* CharacterLibrary::Find(std::string_view name) {
  std::optional<CharacterID> id = EnumParse<CharacterID>(name);
  if (!id || *id == CharacterID::None) {
    rf::Log::Error("no hero named \"" + std::string(name) + "\"");
    return nullptr;
  }
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it == cache.end()) {
    it = cache.emplace(std::string(name), std::make_unique<Character>(Load(name))).first;
  }
  return it->second.get();
}

const Character& CharacterLibrary::Get(CharacterID id) {
  static const Character kEmpty;
  if (id == CharacterID::None) {
    rf::Log::Error("no hero definition for the hero id None");
    return kEmpty;
  }
  const Character* character = Find(EnumName(id));
  return character ? *character : kEmpty;
}

void CharacterLibrary::Clear() { Cache().clear(); }
static const rf::ProcessReset resetCharacterLibrary{&CharacterLibrary::Clear};

}  // namespace game
