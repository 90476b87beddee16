/*
 * Finds a button by name across the loaded scenes and queues a tap at its owner's position,
 * leaving the press itself to later input handling.
 */
#include "tests/support/TapButton.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"

namespace testsupport {

rf::Button* FindActiveButton(const std::string& name) {
  for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
    std::vector<rf::Button*> buttons;
    scene->FindComponents(buttons);
    for (rf::Button* b : buttons) {
      // An inactive namesake is passed over, so a later active one can still match.
      if (b->Owner()->Name() == name && b->IsActiveAndEnabled()) return b;
    }
  }
  return nullptr;
}

bool TapButton(const std::string& name) {
  rf::Button* button = FindActiveButton(name);
  if (!button) return false;
  rf::Input::QueueTap(button->Owner()->Position(), 91);
  return true;
}

}  // namespace testsupport
