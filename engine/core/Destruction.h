#pragma once
// Deferred destruction: Object::Destroy records here; the frame loop flushes at the end of the
// frame, so nothing disappears under code that is still running this frame.
namespace rf {

class Object;
class Component;

class Destruction {
 public:
  static void Defer(Object* object);
  static void Defer(Component* component);
  // Destroys everything deferred so far (and what their OnDestroy defers in turn).
  static void Flush();
};

}  // namespace rf
