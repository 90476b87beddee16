/*
 * Answers whether a hero number is female from a flag list that Load reads and Shared keeps.
 */
#include "game/data/CharacterSex.h"

#include <string>

#include "engine/content/AssetReader.h"
#include "engine/core/Log.h"

namespace game {

bool CharacterSex::Sex(int Id) const {
  if (Id < 1 || Id > static_cast<int>(bCharacterSex.size())) {
    rf::Log::Error("CharacterSex has no entry for hero number " + std::to_string(Id));
    return false;
  }
  // Hero numbers start at 1, so number 1 reads element 0.
  return bCharacterSex[static_cast<size_t>(Id - 1)];
}

CharacterSex CharacterSex::Load() {
  CharacterSex sex;
  rf::Asset asset = rf::Asset::Load("EnemyInMap/CharacterSex");
  rf::AssetNode flags = asset.Root().Child("bCharacterSex");
  if (asset.Ok() && !flags.IsArray()) flags.ReportInvalid("an array of flags");
  for (size_t i = 0; i < flags.Size() && flags.IsArray(); ++i) {
    // A bad entry still adds a flag, so the heroes after it keep their positions.
    sex.bCharacterSex.push_back(flags.At(i).AsBool(false));
  }
  return sex;
}

const CharacterSex& CharacterSex::Shared() {
  static const CharacterSex shared = Load();
  return shared;
}

}  // namespace game
