#pragma once
// A loaded scene: its name, build index and root objects. Scenes are built by registered
// builder functions (SceneManager) and own their objects.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace rf {

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }

  // A new active root object of this scene.
  Object* CreateObject(std::string name);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }

  // Search, active objects only unless includeInactive.
  Object* FindObject(std::string_view name, bool includeInactive = false) const;
  Object* FindWithTag(std::string_view tag) const;
  // The first active root of that name: a look at the top level alone, for what is always made
  // as a root (a fight's HUD) and asked for in frames where the tree is large.
  Object* FindRoot(std::string_view name) const;
  template <class T>
  void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& root : roots_) root->GetComponentsInChildren<T>(out, includeInactive);
  }

  // Destroys every object at once (unload).
  void Clear();

 private:
  friend class Object;
  friend class SceneManager;

  void AdoptRoot(std::unique_ptr<Object> root);
  std::unique_ptr<Object> ReleaseRoot(Object* root);

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<Object>> roots_;
};

// Groups object creation so that every component of a new tree exists before any of them
// wakes: Awake and OnEnable run when the outermost scope ends. Templates use it.
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace rf
