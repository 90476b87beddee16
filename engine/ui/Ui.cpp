#include "engine/ui/Ui.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/Widget.h"

namespace rf {
namespace {

void CollectButtons(std::vector<Button*>& out) {
  for (Scene* scene : SceneManager::LoadedScenes()) scene->FindComponents<Button>(out, true);
}

}  // namespace

Button* Ui::FindButton(std::string_view objectName) {
  std::vector<Button*> buttons;
  CollectButtons(buttons);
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
  std::vector<Button*> buttons;
  CollectButtons(buttons);
  std::vector<Button*> reachable;
  for (Button* button : buttons) {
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
