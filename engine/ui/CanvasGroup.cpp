#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"

namespace rf {
namespace {

// Calls `visit` on every enabled group of `object` and its ancestors, nearest first, until it
// returns false. Walks the components in place: these run for every widget a pointer passes over.
template <class Visit>
void ForEachEnabledGroup(const Object& object, Visit visit) {
  for (const Object* o = &object; o; o = o->Parent()) {
    for (const auto& component : o->Components()) {
      if (component->IsDestroyed() || component->IsPendingDestroy() || !component->Enabled()) continue;
      auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      if (group && !visit(*group)) return;
    }
  }
}

}  // namespace

float CanvasGroup::AlphaFor(const Object& object) {
  float alpha = 1;
  ForEachEnabledGroup(object, [&](const CanvasGroup& group) {
    alpha *= group.alpha;
    return true;
  });
  return alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
}

bool CanvasGroup::InteractableFor(const Object& object) {
  bool interactable = true;
  ForEachEnabledGroup(object, [&](const CanvasGroup& group) { return interactable = group.interactable; });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsFor(const Object& object) {
  bool blocks = true;
  ForEachEnabledGroup(object, [&](const CanvasGroup& group) { return blocks = group.blocksRaycasts; });
  return blocks;
}

}  // namespace rf
