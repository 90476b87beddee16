#pragma once
// The sex of every hero as an enemy fighter, asset "EnemyInMap/CharacterSex".
#include <vector>

namespace game {

class CharacterSex {
 public:
  // Indexed by hero number - 1; true: female.
  std::vector<bool> bCharacterSex;

  // bCharacterSex[Id - 1]. A number outside the array is logged and reads as male (false).
  bool Sex(int Id) const;

  // Reads the asset; missing or broken entries are logged and read as false.
  static CharacterSex Load();
  // The asset, read once for the process.
  static const CharacterSex& Shared();
};

}  // namespace game
