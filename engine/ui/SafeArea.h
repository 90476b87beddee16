#pragma once
// The part of the screen that no HUD element covers. Each direct child of a HUD root is one
// element: the bounding box of its visible widgets. Each element is cut away from the visible
// canvas on the side that keeps the larger rectangle, so a stick in a corner trims a side and
// a bar along the top trims the top. Panels that cover most of the screen (dimmers, pop-ups)
// are not HUD elements and are left out.
#include <span>

#include "engine/core/Math.h"

namespace rf {

class Object;

class SafeArea {
 public:
  // An element whose box covers more than this share of the visible canvas is a panel.
  static constexpr float kPanelShare = 0.4f;

  // What is left of `screen` (canvas units) after every blocker is cut away; never smaller
  // than a tenth of the screen in each direction (a HUD that covers everything still leaves
  // the centre).
  static Rect Free(const Rect& screen, std::span<const Rect> blockers);
  // The free rectangle of the current screen under `hud`'s elements, in canvas units; the
  // whole visible canvas without a HUD. `panelShown` (optional) tells whether a panel covers
  // the screen (a pop-up over the fight: its contents are not HUD either).
  static Rect ForHud(const Object* hud, bool* panelShown = nullptr);
  // The bounding box in canvas units of the active, enabled widgets under `root` (itself
  // included); false when there are none.
  static bool WidgetBounds(const Object& root, Rect& out);
};

}  // namespace rf
