#pragma once
// Routes this frame's pointer events (rf::Input) to the UI of the loaded scenes. rf::GameFrame
// calls Process once per frame after Input::BeginFrame and before rf::Engine::Tick, so clicks
// are handled before the frame's Update.
//
// A press picks the topmost raycast widget under the pointer (reverse draw order; inactive
// objects and disabled widgets are skipped; a raycast widget without a handler, such as a
// full-screen overlay, blocks what is under it) and gives the press to the first enabled
// PointerHandler on that widget's object or its ancestors, if it is interactable. A click
// needs the same pointer to come up over the same handler. The back key (Escape) goes to the
// front-most BackHandler.
#include "engine/core/Math.h"

namespace rf {

class Component;
class PointerHandler;
class Widget;

class UiRouter {
 public:
  static void Process();

  // The topmost raycast widget under a canvas point, or nullptr.
  static Widget* RaycastWidget(Vec2 canvas);
  // The handler that a press at that point would go to (interactable or not), or nullptr
  // when nothing is there or the top widget has no handler.
  static Component* HandlerAt(Vec2 canvas);
  static PointerHandler* AsHandler(Component* component);

  // Forgets presses and hover (tests, a new process).
  static void Reset();

  // Held over a batch of raycasts between which nothing on screen changes or moves (a bot's
  // look at every button): the draw order's sorting is checked at the batch's first raycast
  // only, and each widget's place on the canvas is worked out once, not at each raycast. Nests.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace rf
