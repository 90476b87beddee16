#pragma once
// A scene object: a name, a tag, a layer, an active flag, a 2D transform in a parent-child
// hierarchy, and its components. The scene owns root objects; an object owns its children and
// its components. Destroy() is deferred to the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {

class Scene;

class Object {
 public:
  // Prefer Scene::CreateObject or Object::CreateChild; both give the object to its owner.
  explicit Object(std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    ++layerChanges_;
  }
  // Moves whenever any object's layer changes: the physics bridge filters its contacts again
  // only after it moved.
  static uint64_t LayerChanges() { return layerChanges_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

  // Hierarchy.
  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Room for `count` children in all, so adopting that many allocates nothing.
  void ReserveChildren(int count) { children_.reserve(static_cast<size_t>(count > 0 ? count : 0)); }
  Object* Child(int index) const;
  Object* CreateChild(std::string name);
  // Moves this object under `parent` (nullptr: a root of its scene). With keepWorld the world
  // position, rotation and scale stay; otherwise the local ones do.
  void SetParent(Object* parent, bool keepWorld = false);
  int SiblingIndex() const;
  void SetAsLastSibling();
  // A direct child by name, or nullptr.
  Object* FindChild(std::string_view name) const;
  // A descendant by name (depth first), or by a "a/b/c" path of names.
  Object* FindDescendant(std::string_view nameOrPath) const;
  bool IsChildOf(const Object* ancestor) const;
  Scene* GetScene() const { return scene_; }

  // Transform. Positions in world units (metres in battle, canvas units in the UI); rotation
  // in degrees counter-clockwise.
  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { localPosition_ = p; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; }
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec2 LossyScale() const;
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  // InverseTransformPoint for many points while the object stays where it is.
  WorldToLocal InverseTransform() const { return {Position(), LossyScale(), Turn(-Rotation())}; }
  // Position(), LossyScale() and Rotation() together. A child's follows from its parent's
  // (PlacementUnder) by the sums and products Position() does, in the same order, so a walk
  // down a tree gets every object's bits without walking up the chain again at each one.
  struct Placement {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
  };
  Placement WorldPlacement() const { return {Position(), LossyScale(), Rotation()}; }
  Placement PlacementUnder(const Placement& parent) const {
    return {parent.position + Rotate(Vec2::Scale(localPosition_, parent.scale), parent.rotation),
            Vec2::Scale(parent.scale, localScale_), parent.rotation + localRotation_};
  }

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->framePhases_ = FramePhasesOf<T>();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->IsDestroyed() || c->pendingDestroy_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (c->IsDestroyed() || c->pendingDestroy_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  // This object first, then descendants depth first; inactive ones only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Deferred to the end of the frame; children go too.
  static void Destroy(Object* object);
  static void Destroy(Component* component);
  // At once (scene unloads, tests). Never inside a physics callback.
  static void DestroyImmediate(Object* object);
  static void DestroyImmediate(Component* component);

  std::weak_ptr<LifeToken> LifeTokenPtr() const { return life_; }

 private:
  friend class Scene;
  friend class Engine;
  friend class SceneManager;

  // Whether some class from Component down to T declares the call again: `&T::Update` then
  // names that class's function, otherwise Component's. An override this code may not name
  // (private) counts as one.
  template <class T>
  static constexpr uint8_t FramePhasesOf() {
    uint8_t phases = 0;
    if constexpr (!requires { &T::Update; }) {
      phases |= Component::kUpdatePhase;
    } else if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
      phases |= Component::kUpdatePhase;
    }
    if constexpr (!requires { &T::FixedUpdate; }) {
      phases |= Component::kFixedUpdatePhase;
    } else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
      phases |= Component::kFixedUpdatePhase;
    }
    if constexpr (!requires { &T::LateUpdate; }) {
      phases |= Component::kLateUpdatePhase;
    } else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
      phases |= Component::kLateUpdatePhase;
    }
    if constexpr (!requires { &T::OnCollisionStay; }) {
      phases |= Component::kCollisionStayCall;
    } else if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay),
                                         void (Component::*)(const Collision&)>) {
      phases |= Component::kCollisionStayCall;
    }
    if constexpr (!requires { &T::OnTriggerStay; }) {
      phases |= Component::kTriggerStayCall;
    } else if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider*)>) {
      phases |= Component::kTriggerStayCall;
    }
    return phases;
  }

  // Active in the hierarchy as far as the own and the parents' flags go, kept until the
  // activity version moves (an active flag that changed, a new parent, a teardown).
  bool ChainActive() const;
  static void ActivityChanged() { ++activityVersion_; }
  static inline uint64_t activityVersion_ = 1;

  void Attach(std::unique_ptr<Component> component);
  void SetSceneRecursive(Scene* scene);
  // Lifecycle delivery when the object's effective activity changes.
  void PropagateActivation(bool nowActive);
  void TearDown();  // OnDisable/OnDestroy of everything below, then marks dead
  std::unique_ptr<Object> DetachFromOwner();
  void RemoveDestroyedComponents();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline uint64_t layerChanges_ = 0;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 localPosition_;
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
  bool destroyed_ = false;  // the token's flag, kept beside the others the frame loop reads
  mutable uint64_t chainActiveVersion_ = 0;
  mutable bool chainActive_ = false;
};

}  // namespace rf
