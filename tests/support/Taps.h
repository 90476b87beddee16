#pragma once
// Taps for scenario tests, through the real input path: a press and release queued at the
// centre of a button that a finger could reach there now (nothing covering it).
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"

namespace testsupport {

// False when no button of that name is reachable now.
inline bool TapButton(std::string_view name) {
  for (rf::Button* button : rf::Ui::ReachableButtons()) {
    if (button->Owner()->Name() != name) continue;
    rf::Widget* area = button->Owner()->GetComponent<rf::Widget>();
    if (!area) area = button->Owner()->GetComponentInChildren<rf::Widget>();
    if (!area) return false;
    rf::Input::QueueTap(rf::Ui::CenterOf(*area));
    return true;
  }
  return false;
}

}  // namespace testsupport
