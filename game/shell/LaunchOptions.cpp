/*
 * Lets a development key count only while developerKeys is set.
 */
#include "game/shell/LaunchOptions.h"

#include "engine/ui/Input.h"

namespace game {

bool LaunchOptions::DeveloperKeyDown(std::string_view name) {
  return developerKeys && rf::Input::GetKeyDown(name);
}

}  // namespace game
