/*
 * Buffers input events and turns them into state that holds still for a whole frame. The Queue
 * calls only append to one shared queue; BeginFrame drains it in order into the pointers, key sets
 * and text that the readers return. Edges are kept apart from held state, so a press and release
 * queued together both show in one frame. The readers hand out references and pointers into the
 * shared state, so don't keep them across BeginFrame or Reset.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/ProcessReset.h"

namespace rf {
namespace {

// Which fields matter depends on kind: pointer and isMouse for Pointer, text as the key name for
// KeyDown and KeyUp or as typed characters for Text.
struct QueuedEvent {
  enum class Kind { Pointer, KeyDown, KeyUp, Text, ReleaseAll } kind;
  PointerEvent pointer;
  bool isMouse = false;
  std::string text;
};

struct InputState {
  std::vector<QueuedEvent> queue;
  std::vector<Pointer> pointers;
  std::vector<PointerEvent> events;
  // The transparent std::less<> lets the readers look up a string_view without building a
  // std::string.
  std::set<std::string, std::less<>> held;
  std::set<std::string, std::less<>> down;
  std::set<std::string, std::less<>> up;
  std::string text;
  Vec2 lastPosition;
};

InputState& State() {
  static InputState state;
  return state;
}

// Finds the pointer by id or adds it; isMouse counts only when adding. The reference dies when a
// later call grows the vector.
Pointer& PointerFor(InputState& s, int id, bool isMouse) {
  for (Pointer& p : s.pointers) {
    if (p.id == id) return p;
  }
  Pointer p;
  p.id = id;
  p.isMouse = isMouse;
  s.pointers.push_back(p);
  return s.pointers.back();
}

void ApplyPointer(InputState& s, const PointerEvent& e, bool isMouse) {
  Pointer& p = PointerFor(s, e.pointerId, isMouse);
  // An ignored down or up still moves the pointer, but returns before reaching events and
  // lastPosition.
  p.position = e.position;
  switch (e.kind) {
    case PointerEventKind::Down:
      if (p.held) return;  // a second down without an up: ignore
      p.down = true;
      p.held = true;
      p.pressPosition = e.position;
      break;
    case PointerEventKind::Up:
      if (!p.held) return;  // an up without a down (pressed outside the window)
      p.up = true;
      p.held = false;
      break;
    case PointerEventKind::Move:
      break;
  }
  s.events.push_back(e);
  s.lastPosition = e.position;
}

void QueuePointer(PointerEventKind kind, int id, Vec2 canvas, bool isMouse) {
  QueuedEvent e{QueuedEvent::Kind::Pointer, {kind, id, canvas}, isMouse, {}};
  State().queue.push_back(std::move(e));
}

}  // namespace

const std::vector<Pointer>& Input::Pointers() { return State().pointers; }

const Pointer* Input::FindPointer(int id) {
  for (const Pointer& p : State().pointers) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

const std::vector<PointerEvent>& Input::PointerEvents() { return State().events; }

bool Input::PointerDown() {
  const auto& ps = State().pointers;
  return std::any_of(ps.begin(), ps.end(), [](const Pointer& p) { return p.down; });
}

bool Input::PointerHeld() {
  const auto& ps = State().pointers;
  return std::any_of(ps.begin(), ps.end(), [](const Pointer& p) { return p.held; });
}

bool Input::PointerUp() {
  const auto& ps = State().pointers;
  return std::any_of(ps.begin(), ps.end(), [](const Pointer& p) { return p.up; });
}

Vec2 Input::PointerPosition() { return State().lastPosition; }

bool Input::GetKey(std::string_view name) { return State().held.contains(name); }
bool Input::GetKeyDown(std::string_view name) { return State().down.contains(name); }
bool Input::GetKeyUp(std::string_view name) { return State().up.contains(name); }
const std::string& Input::InputString() { return State().text; }

void Input::QueuePointerDown(int id, Vec2 canvas, bool isMouse) {
  QueuePointer(PointerEventKind::Down, id, canvas, isMouse);
}
void Input::QueuePointerMove(int id, Vec2 canvas, bool isMouse) {
  QueuePointer(PointerEventKind::Move, id, canvas, isMouse);
}
void Input::QueuePointerUp(int id, Vec2 canvas, bool isMouse) {
  QueuePointer(PointerEventKind::Up, id, canvas, isMouse);
}

// After BeginFrame a fresh id tapped this way has down and up both true and held false.
void Input::QueueTap(Vec2 canvas, int id) {
  QueuePointerDown(id, canvas);
  QueuePointerUp(id, canvas);
}

void Input::QueueKeyDown(std::string name) {
  State().queue.push_back({QueuedEvent::Kind::KeyDown, {}, false, std::move(name)});
}
void Input::QueueKeyUp(std::string name) {
  State().queue.push_back({QueuedEvent::Kind::KeyUp, {}, false, std::move(name)});
}
void Input::QueueText(std::string text) {
  State().queue.push_back({QueuedEvent::Kind::Text, {}, false, std::move(text)});
}
void Input::QueueReleaseAll() { State().queue.push_back({QueuedEvent::Kind::ReleaseAll, {}, false, {}}); }

void Input::BeginFrame() {
  InputState& s = State();
  // Touches that ended last frame are gone; the mouse stays (it still has a position).
  std::erase_if(s.pointers, [](const Pointer& p) { return !p.held && !p.isMouse; });
  for (Pointer& p : s.pointers) p.down = p.up = false;
  s.events.clear();
  s.down.clear();
  s.up.clear();
  s.text.clear();

  // Moved out first, then cleared because a moved-from vector has no guaranteed contents.
  std::vector<QueuedEvent> queue = std::move(s.queue);
  s.queue.clear();
  for (QueuedEvent& e : queue) {
    switch (e.kind) {
      case QueuedEvent::Kind::Pointer:
        ApplyPointer(s, e.pointer, e.isMouse);
        break;
      case QueuedEvent::Kind::KeyDown:
        // insert reports false for a key already held, so auto-repeat yields no second down edge.
        if (s.held.insert(e.text).second) s.down.insert(e.text);
        break;
      case QueuedEvent::Kind::KeyUp:
        // A release counts only when the key was held; a press earlier in this same queue is
        // enough.
        if (s.held.erase(e.text) > 0) s.up.insert(e.text);
        break;
      case QueuedEvent::Kind::Text:
        s.text += e.text;
        break;
      case QueuedEvent::Kind::ReleaseAll: {
        // The up edges must be copied before held is cleared, or the released keys would be lost.
        for (const std::string& key : s.held) s.up.insert(key);
        s.held.clear();
        // Copy: ApplyPointer may grow the vector.
        std::vector<Pointer> pointers = s.pointers;
        for (const Pointer& p : pointers) {
          if (p.held) ApplyPointer(s, {PointerEventKind::Up, p.id, p.position}, p.isMouse);
        }
        break;
      }
    }
  }
}

void Input::Reset() { State() = InputState{}; }
static const ProcessReset resetInput{&Input::Reset};

}  // namespace rf
