/*
 * Saves the mark before answering true, so a repeated call gets false.
 */
#include "game/data/OnceKey.h"

#include "game/data/ProfileIO.h"

namespace game {

bool OnceKey::Check(std::string_view key) {
  if (rf::Prefs::GetInt(key, 0) != 0) return false;
  profile::WriteInt(key, 1);
  return true;
}

}  // namespace game
