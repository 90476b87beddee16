/*
 * Switches on the marker of one dot and off the others, skipping null dots and markers.
 */
#include "game/fighter/StatusBar.h"

#include "engine/core/Object.h"

namespace game {

void StatusBar::Index(int id) {
  for (size_t i = 0; i < statusDots.size(); ++i) {
    StatusDot* dot = statusDots[i];
    if (dot && dot->rectActive) dot->rectActive->SetActive(static_cast<int>(i) == id);
  }
}

}  // namespace game
