#pragma once
// This frame's input: pointers (the mouse and each touch) in UI canvas units, keyboard keys
// by name ("Left", "Right", "Up", "Down", "A", "D", "W", "S", "Space", "Escape", "Return",
// "Backspace", ...: SDL's key names), and the text typed this frame.
//
// Front ends (and tests, and the autoplay bot) queue events; BeginFrame, called by the front
// end before the UI routing and rf::Engine::Tick, clears last frame's edges and applies the
// queue in order, so everything in a frame sees the same state.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace rf {

enum class PointerEventKind { Down, Move, Up };

struct PointerEvent {
  PointerEventKind kind = PointerEventKind::Move;
  int pointerId = 0;
  Vec2 position;  // canvas units
};

struct Pointer {
  int id = 0;
  bool isMouse = false;
  Vec2 position;       // canvas units, latest
  Vec2 pressPosition;  // where it last went down
  bool down = false;   // went down this frame
  bool held = false;   // is down at the end of this frame's events
  bool up = false;     // went up this frame
};

class Input {
 public:
  static constexpr int kMouseId = 0;
  // Touches use ids from 1; tests and the bot may use any id that no finger uses.

  // Reading.
  // The pointers of this frame: the mouse (once it was seen), every touch that is down or
  // went down or up this frame.
  static const std::vector<Pointer>& Pointers();
  static const Pointer* FindPointer(int id);
  // This frame's pointer events, in the order they happened.
  static const std::vector<PointerEvent>& PointerEvents();
  // Any pointer: went down / is down / went up this frame; the position of the most recent
  // pointer event.
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  static Vec2 PointerPosition();

  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  // Characters typed this frame (UTF-8).
  static const std::string& InputString();

  // Feeding (queued until BeginFrame).
  static void QueuePointerDown(int id, Vec2 canvas, bool isMouse = false);
  static void QueuePointerMove(int id, Vec2 canvas, bool isMouse = false);
  static void QueuePointerUp(int id, Vec2 canvas, bool isMouse = false);
  // A press and release at the same point in one frame: a tap.
  static void QueueTap(Vec2 canvas, int id = 99);
  static void QueueKeyDown(std::string name);
  static void QueueKeyUp(std::string name);
  static void QueueText(std::string text);
  // Every held key and pointer goes up next frame (the window lost focus).
  static void QueueReleaseAll();

  // Frame loop: last frame's edges end, the queue becomes this frame's input.
  static void BeginFrame();
  // Nothing held, nothing queued (tests, a new process).
  static void Reset();
};

}  // namespace rf
