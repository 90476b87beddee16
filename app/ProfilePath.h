#pragma once
// Where the player's profile lives when no --profile is given.
#include <string>

namespace app {

// $XDG_DATA_HOME/ragfight/profile.db, or ~/.local/share/ragfight/profile.db.
std::string DefaultProfilePath();

}  // namespace app
