#include "engine/ui/UiRouter.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/core/StructureVersion.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace rf {
namespace {

struct RouterState {
  std::map<int, Ref<Component>> pressed;  // pointer id -> handler it went down on
  Ref<Component> hovered;
  // The screen's widgets in drawing order, as last collected: kept while the structure stands
  // still and no screen drawable's sorting changed, so the raycasts of a frame (a bot looking
  // at every button) and of the frames after it walk the scenes once. Positions and flags are
  // read live at each raycast.
  std::vector<Widget*> widgets;
  // Every screen drawable collected, with the sorting it had: the draw order holds while all
  // of them keep theirs (one switched on, added or moved in the hierarchy moves the version).
  struct Sorting {
    Drawable* drawable;
    std::string layer;
    int order;
    bool overrides;
    DrawSpace space;
  };
  std::vector<Sorting> sorting;
  uint64_t widgetsMembership = 0;
  uint64_t widgetsActivations = 0;
  uint64_t widgetsFrees = 0;
  uint64_t layersVersion = 0;
  bool collected = false;
  int batchDepth = 0;
  bool sortingCheckedInBatch = false;
  // Within a batch nothing moves: a widget's place on the canvas, worked out at its first test
  // in the batch, answers every later raycast of that batch. Beside `widgets`, one per widget.
  struct Area {
    uint64_t batch = 0;  // the batch it was taken in; 0 for none
    Widget::CanvasArea area;
  };
  std::vector<Area> areas;
  uint64_t batchNumber = 0;  // moves at each outermost batch

  bool SortingHolds() const {
    for (const Sorting& e : sorting) {
      const Drawable& d = *e.drawable;
      if (d.orderInLayer != e.order || d.overrideSorting != e.overrides || d.space != e.space ||
          d.sortingLayer != e.layer)
        return false;
    }
    return true;
  }
};

RouterState& State() {
  static RouterState state;
  return state;
}

PointerEventData DataFor(int pointerId, Vec2 position) {
  PointerEventData data;
  data.pointerId = pointerId;
  data.position = position;
  const Pointer* pointer = Input::FindPointer(pointerId);
  data.pressPosition = pointer ? pointer->pressPosition : position;
  return data;
}

void Press(RouterState& s, const PointerEvent& e) {
  Component* target = UiRouter::HandlerAt(e.position);
  PointerHandler* handler = UiRouter::AsHandler(target);
  if (!handler || !handler->IsInteractable()) return;
  s.pressed[e.pointerId] = target;
  PointerEventData data = DataFor(e.pointerId, e.position);
  data.pressPosition = e.position;
  handler->OnPointerDown(data);
}

void Release(RouterState& s, const PointerEvent& e) {
  auto it = s.pressed.find(e.pointerId);
  if (it == s.pressed.end()) return;
  Ref<Component> target = it->second;
  s.pressed.erase(it);
  Component* component = target.Get();
  if (!component) return;
  PointerHandler* handler = UiRouter::AsHandler(component);
  PointerEventData data = DataFor(e.pointerId, e.position);
  // The pointer may have moved since the last frame's drag: deliver where it came up first,
  // so a slider released mid-move keeps its final value.
  if (component->IsActiveAndEnabled()) handler->OnPointerDrag(data);
  if (!target) return;
  handler->OnPointerUp(data);
  // The release callback may have changed the UI: look again.
  if (!target) return;
  if (UiRouter::HandlerAt(e.position) == component && handler->IsInteractable()) {
    handler->OnPointerClick(data);
  }
}

void UpdateHover(RouterState& s) {
  const Pointer* mouse = nullptr;
  for (const Pointer& p : Input::Pointers()) {
    if (p.isMouse) mouse = &p;
  }
  Component* now = mouse ? UiRouter::HandlerAt(mouse->position) : nullptr;
  Component* before = s.hovered.Get();
  if (now == before) return;
  s.hovered.Reset(now);
  if (PointerHandler* h = UiRouter::AsHandler(before)) h->OnPointerExit();
  if (PointerHandler* h = UiRouter::AsHandler(now)) h->OnPointerEnter();
}

}  // namespace

PointerHandler* UiRouter::AsHandler(Component* component) {
  return component ? dynamic_cast<PointerHandler*>(component) : nullptr;
}

Widget* UiRouter::RaycastWidget(Vec2 canvas) {
  RouterState& s = State();
  bool checkSorting = s.batchDepth == 0 || !s.sortingCheckedInBatch;
  if (s.batchDepth > 0) s.sortingCheckedInBatch = true;
  // Switching off and moving are read live below; only what was added, re-ordered or switched
  // on can change the list.
  if (!s.collected || s.widgetsMembership != StructureVersion::Membership() ||
      s.widgetsActivations != StructureVersion::Activations() ||
      s.widgetsFrees != StructureVersion::Frees() || s.layersVersion != SortingLayers::Version() ||
      (checkSorting && !s.SortingHolds())) {
    std::vector<Drawable*> screen;
    RenderPass::CollectScreen(screen);
    s.widgets.clear();
    s.sorting.clear();
    for (Drawable* drawable : screen) {
      s.sorting.push_back({drawable, drawable->sortingLayer, drawable->orderInLayer,
                           drawable->overrideSorting, drawable->space});
      if (drawable->IsWidget()) s.widgets.push_back(static_cast<Widget*>(drawable));
    }
    s.widgetsMembership = StructureVersion::Membership();
    s.widgetsActivations = StructureVersion::Activations();
    s.widgetsFrees = StructureVersion::Frees();
    s.layersVersion = SortingLayers::Version();
    s.collected = true;
    s.areas.assign(s.widgets.size(), {});
  }
  for (size_t i = s.widgets.size(); i-- > 0;) {
    Widget* widget = s.widgets[i];
    if (!widget->Enabled() || widget->IsDestroyed() || !widget->raycastTarget) continue;
    // The point test first: it is cheap, and few widgets lie under the point.
    bool under;
    if (s.batchDepth > 0) {
      RouterState::Area& kept = s.areas[i];
      if (kept.batch != s.batchNumber) kept = {s.batchNumber, widget->Area()};
      under = kept.area.Contains(canvas);
    } else {
      under = widget->ContainsCanvasPoint(canvas);
    }
    if (under && widget->IsRaycastable()) return widget;
  }
  return nullptr;
}

UiRouter::Batch::Batch() {
  RouterState& s = State();
  if (s.batchDepth++ == 0) {
    s.sortingCheckedInBatch = false;
    ++s.batchNumber;
  }
}

UiRouter::Batch::~Batch() { --State().batchDepth; }

Component* UiRouter::HandlerAt(Vec2 canvas) {
  Widget* widget = RaycastWidget(canvas);
  if (!widget) return nullptr;
  for (const Object* o = widget->Owner(); o; o = o->Parent()) {
    for (const auto& component : o->Components()) {
      if (component->IsDestroyed() || !component->Enabled()) continue;
      if (dynamic_cast<PointerHandler*>(component.get())) return component.get();
    }
  }
  return nullptr;
}

void UiRouter::Process() {
  RouterState& s = State();
  // Copy: handlers may queue input or change the UI while we go.
  std::vector<PointerEvent> events = Input::PointerEvents();
  for (const PointerEvent& e : events) {
    if (e.kind == PointerEventKind::Down) Press(s, e);
    if (e.kind == PointerEventKind::Up) Release(s, e);
  }
  // Presses still going on: a handler that was deactivated or disabled meanwhile loses its
  // press (it gets the release, never the click); the others follow their pointer.
  std::vector<std::pair<int, Ref<Component>>> held(s.pressed.begin(), s.pressed.end());
  for (auto& [pointerId, target] : held) {
    Component* component = target.Get();
    const Pointer* pointer = Input::FindPointer(pointerId);
    if (!component || !pointer) {
      s.pressed.erase(pointerId);
      continue;
    }
    if (!component->IsActiveAndEnabled()) {
      s.pressed.erase(pointerId);
      AsHandler(component)->OnPointerUp(DataFor(pointerId, pointer->position));
      continue;
    }
    if (pointer->held) AsHandler(component)->OnPointerDrag(DataFor(pointerId, pointer->position));
  }
  UpdateHover(s);
  // The back key closes the pop-up on top, or does what the screen under it says (pause).
  if (Input::GetKeyDown(BackHandler::kKeyName)) BackHandler::HandleBack();
}

void UiRouter::Reset() { State() = RouterState{}; }
static const ProcessReset resetUiRouter{&UiRouter::Reset};

}  // namespace rf
