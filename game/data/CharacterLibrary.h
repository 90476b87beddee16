#pragma once
// The hero definitions, each built once from its asset and texts and kept for the process.
#include <string_view>

#include "game/data/Character.h"

namespace game {

class CharacterLibrary {
 public:
  // The definition of hero `id`. A hero whose files are missing or broken still gives a
  // definition (what could be read, defaults otherwise). `None` gives an empty definition.
  static const Character& Get(CharacterID id);
  // The definition named `name` ("C5"); nullptr when the name is not a hero id.
  static const Character* Find(std::string_view name);

  // Builds a definition from "CharacterConfig/<name>" (asset and stat table) and
  // "CharacterConfig/UnlockConfig", without the cache.
  static Character Load(std::string_view name);

  // Forgets every built definition (after the resource folder or the files changed).
  static void Clear();
};

}  // namespace game
