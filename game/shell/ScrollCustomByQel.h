#pragma once
// Links a list kept in bounds by a ScrollViewLimit to a ScrollBarCustomByQel: while the list
// is dragged, the bar's handle follows the list's ratio. A pointer pressed on the list and
// moved drags the limit's container along its axis; other code may drag it between
// OnBeginDrag() and OnEndDrag().
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class ScrollBarCustomByQel;
class ScrollViewLimit;

class ScrollCustomByQel : public rf::Component, public rf::PointerHandler {
 public:
  ScrollBarCustomByQel* scrollBar = nullptr;
  ScrollViewLimit* limit = nullptr;
  bool bDragging = false;

  void OnBeginDrag() { bDragging = true; }
  void OnEndDrag() { bDragging = false; }

  bool IsInteractable() const override { return IsActiveAndEnabled(); }
  void OnPointerDown(const rf::PointerEventData& e) override;
  void OnPointerDrag(const rf::PointerEventData& e) override;
  void OnPointerUp(const rf::PointerEventData& e) override;

 protected:
  // After every Update, so the limit has clamped this frame's position.
  void LateUpdate() override;

 private:
  float dragStart_ = 0;  // the container's position along the axis when the pointer went down
};

}  // namespace game
