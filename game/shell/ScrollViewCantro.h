#pragma once
// A vertical list scrolled in steps of `rangeY` canvas units: the container's y stays within
// [0, max], the bar shows how far down it is, and a drag released past half a step glides to
// the nearest step. The container's children are the items.
//
// Dragging: a pointer pressed on the list (on an item without a handler of its own) and moved
// moves the container with it. Other code may also move the container between OnBeginDrag()
// and OnEndDrag().
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace rf {
class Object;
class Slider;
}  // namespace rf

namespace game {

class ScrollViewCantro : public rf::Component, public rf::PointerHandler {
 public:
  rf::Object* container = nullptr;
  rf::Slider* scrollBar = nullptr;  // shows the position (0 at the top, 1 at the bottom); may be empty
  float rangeY = 100;               // canvas units per step
  float fSpeedFocus = 100;          // gliding speed, canvas units per second of game time
  int numberSteps = 1;
  float min = 0;
  float max = 0;
  bool bFocus = false;  // gliding to a step
  bool bDragging = false;
  float barSize = 1;  // the handle's share of the bar: 1 ÷ steps (for whoever draws it)

  // Counts the items again (after the list was filled).
  void Setup();
  void OnBeginDrag();
  void OnEndDrag();
  // The step the glide heads for, in canvas units.
  float FocusTarget() const { return focusTarget_; }

  bool IsInteractable() const override { return IsActiveAndEnabled(); }
  void OnPointerDown(const rf::PointerEventData& e) override;
  void OnPointerDrag(const rf::PointerEventData& e) override;
  void OnPointerUp(const rf::PointerEventData& e) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  float focusTarget_ = 0;
  float dragStartY_ = 0;  // the container's y when the pointer went down
};

}  // namespace game
