#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"

namespace rf {

float CanvasGroup::AlphaFor(const Object& object) {
  float alpha = 1;
  for (const Object* o = &object; o; o = o->Parent()) {
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (group->Enabled()) alpha *= group->alpha;
    }
  }
  return alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
}

bool CanvasGroup::InteractableFor(const Object& object) {
  for (const Object* o = &object; o; o = o->Parent()) {
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (group->Enabled() && !group->interactable) return false;
    }
  }
  return true;
}

bool CanvasGroup::BlocksRaycastsFor(const Object& object) {
  for (const Object* o = &object; o; o = o->Parent()) {
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (group->Enabled() && !group->blocksRaycasts) return false;
    }
  }
  return true;
}

}  // namespace rf
