#include "engine/ui/Ui.h"

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StructureVersion.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/Widget.h"

namespace rf {
namespace {

// The walk behind LoadedButtons and the counters it was taken at. Every path that frees a
// component moves Frees() first, so the kept pointers are alive while both stand still.
struct ButtonWalk {
  uint64_t version = 0;
  uint64_t frees = 0;
  bool taken = false;
  std::vector<Button*> all;
};

ButtonWalk& Walk() {
  static ButtonWalk walk;
  return walk;
}

// Every button of the loaded scenes, destroyed or pending ones still among them.
const std::vector<Button*>& Walked() {
  ButtonWalk& walk = Walk();
  // The walk takes inactive and disabled buttons too (Live filters them as they are read), so
  // only a change of membership (added, removed, re-parented, reordered) changes its list.
  if (!walk.taken || walk.version != StructureVersion::Membership() ||
      walk.frees != StructureVersion::Frees()) {
    walk.all.clear();
    for (Scene* scene : SceneManager::LoadedScenes()) scene->FindComponents<Button>(walk.all, true);
    walk.version = StructureVersion::Membership();
    walk.frees = StructureVersion::Frees();
    walk.taken = true;
  }
  return walk.all;
}

// A component's Destroy() marks it without moving the counters; it leaves at the frame's end.
bool Live(const Button& button) { return !button.IsDestroyed() && !button.IsPendingDestroy(); }

}  // namespace

std::vector<Button*> Ui::LoadedButtons() {
  const std::vector<Button*>& all = Walked();
  std::vector<Button*> live;
  live.reserve(all.size());
  for (Button* button : all) {
    if (Live(*button)) live.push_back(button);
  }
  return live;
}

Button* Ui::FirstLoadedButton(const std::function<bool(const Button&)>& match) {
  for (Button* button : Walked()) {
    if (Live(*button) && match(*button)) return button;
  }
  return nullptr;
}

Button* Ui::FindButton(std::string_view objectName) {
  std::vector<Button*> buttons = LoadedButtons();
  Button* inactive = nullptr;
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    Button* button = *it;
    if (button->Owner()->Name() != objectName) continue;
    if (button->IsActiveAndEnabled()) return button;
    inactive = button;  // keeps the first in hierarchy order
  }
  return inactive;
}

bool Ui::ClickButton(std::string_view objectName) {
  Button* button = FindButton(objectName);
  return button && button->Click();
}

std::vector<Button*> Ui::ReachableButtons() {
  UiRouter::Batch batch;  // nothing changes between these raycasts
  std::vector<Button*> reachable;
  for (Button* button : LoadedButtons()) {
    if (!button->IsInteractable()) continue;
    Widget* area = button->Owner()->GetComponent<Widget>();
    if (!area) area = button->Owner()->GetComponentInChildren<Widget>();
    if (!area) continue;
    if (UiRouter::HandlerAt(CenterOf(*area)) == button) reachable.push_back(button);
  }
  return reachable;
}

Vec2 Ui::CenterOf(const Widget& widget) { return widget.Owner() ? widget.Owner()->Position() : Vec2{}; }

}  // namespace rf
