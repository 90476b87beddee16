#pragma once
// Settings for a whole UI subtree: its opacity (panels fade as one), whether its buttons
// respond, and whether its widgets catch pointers at all.
#include "engine/core/Component.h"

namespace rf {

class Object;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Products over every enabled group on `object` and its ancestors.
  static float AlphaFor(const Object& object);
  static bool InteractableFor(const Object& object);
  static bool BlocksRaycastsFor(const Object& object);
};

}  // namespace rf
