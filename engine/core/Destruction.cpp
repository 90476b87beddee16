/*
 * Queues objects and components with their life tokens, and destroys them when Flush runs,
 * components before objects in each round. A queued pointer is used only after its token shows it
 * alive, because something queued twice or destroyed earlier may be gone.
 */
#include "engine/core/Destruction.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace rf {
namespace {

struct Pending {
  std::vector<std::pair<Object*, std::weak_ptr<LifeToken>>> objects;
  std::vector<std::pair<Component*, std::weak_ptr<LifeToken>>> components;
};

Pending& State() {
  static Pending pending;
  return pending;
}

bool Alive(const std::weak_ptr<LifeToken>& token) {
  auto t = token.lock();
  return t && t->alive;
}

}  // namespace

void Destruction::Defer(Object* object) { State().objects.emplace_back(object, object->LifeTokenPtr()); }

void Destruction::Defer(Component* component) {
  State().components.emplace_back(component, component->LifeTokenPtr());
}

void Destruction::Flush() {
  Pending& s = State();
  // OnDestroy may destroy more; loop until nothing is left.
  for (int guard = 0; guard < 64 && (!s.objects.empty() || !s.components.empty()); ++guard) {
    // Moved out before the walk: an OnDestroy that defers more would otherwise grow the vector
    // being iterated. New entries wait for the next round.
    auto components = std::move(s.components);
    s.components.clear();
    for (auto& [component, token] : components) {
      if (!Alive(token)) continue;
      Object::DestroyImmediate(component);
    }
    auto objects = std::move(s.objects);
    s.objects.clear();
    for (auto& [object, token] : objects) {
      if (Alive(token)) Object::DestroyImmediate(object);
    }
  }
}

}  // namespace rf
