/*
 * Keeps a tree of owned objects consistent while it is built, moved, switched on or off and
 * destroyed, and delivers the lifecycle calls that follow. New components arrive through Attach,
 * which wakes them at once or queues them until the outermost ConstructionScope closes. Later
 * changes of activity compare the state before and after, and PropagateActivation walks the
 * subtree only when it differs. Callbacks can run arbitrary code, so the wake and activation loops
 * hold life tokens and check them before each call. World transforms are computed from the parent
 * chain on demand. Wake queue and activation stacks are process-wide statics without locks, so all
 * this belongs to one thread.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Destruction.h"
#include "engine/core/Scene.h"
#include "engine/core/StructureVersion.h"

namespace rf {
namespace {

struct WakeState {
  int constructionDepth = 0;
  // Raw pointers are paired with tokens because a queued component may be destroyed before its
  // scope closes.
  std::vector<std::pair<Component*, std::weak_ptr<LifeToken>>> pending;
};

WakeState& Wake() {
  static WakeState state;
  return state;
}

// False both when the token's memory is gone and when its owner is marked dead but not yet freed,
// as between TearDown and the release.
bool Alive(const std::weak_ptr<LifeToken>& token) {
  auto t = token.lock();
  return t && t->alive;
}

}  // namespace

ConstructionScope::ConstructionScope() { ++Wake().constructionDepth; }

// Scopes nest: with two open, closing the inner one takes the depth from 2 to 1 and returns, and
// only the outer one wakes the queue.
ConstructionScope::~ConstructionScope() {
  WakeState& w = Wake();
  if (--w.constructionDepth > 0) return;
  // Every component of the new trees exists now: wake them all, then enable them all.
  auto pending = std::move(w.pending);
  // The queue was moved to a local, so a callback that opens its own scope fills and drains a
  // fresh list instead of changing the one being walked here.
  w.pending.clear();
  // A component on an inactive object is skipped and not queued again; PropagateActivation wakes
  // it once the object becomes active.
  for (auto& [component, token] : pending) {
    if (Alive(token) && component->Owner()->ActiveInHierarchy()) component->DoAwake();
  }
  for (auto& [component, token] : pending) {
    if (Alive(token) && component->Owner()->ActiveInHierarchy()) component->DoEnable();
  }
}

Object::Object(std::string name) : name_(std::move(name)) {}

// Handles must read empty before any member is freed, since destructors of components and children
// may look back at this object. No lifecycle calls are made here; TearDown makes them.
Object::~Object() {
  // Children and components go with their owner; make sure handles read empty.
  life_->alive = false;
  destroyed_ = true;
  ActivityChanged();
  components_.clear();
  children_.clear();
}

// One version counter serves all objects, so any change of activity makes every cached answer
// stale. A new object holds version 0 while the counter starts at 1, so its first query always
// computes. The recursion also refreshes the ancestors it visits.
bool Object::ChainActive() const {
  if (chainActiveVersion_ != activityVersion_) {
    chainActive_ = activeSelf_ && (!parent_ || parent_->ChainActive());
    chainActiveVersion_ = activityVersion_;
  }
  return chainActive_;
}

bool Object::ActiveInHierarchy() const { return ChainActive() && !destroyed_; }

void Object::SetActive(bool active) {
  // Setting the flag it already has changes nothing: no list or cache is dropped.
  if (activeSelf_ == active) return;
  if (active) {
    StructureVersion::NoteActivation();
  } else {
    StructureVersion::Bump();
  }
  // The old state must be read before the flag changes, and the new one after ActivityChanged, or
  // the cache would answer with the old value. Switching on a child of an inactive parent gives
  // false both times, so nothing is delivered until the parent's own activation reaches it.
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  ActivityChanged();
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivation(now);
}

// The snapshots below go on one stack kept from call to call (activation nests: a child's
// propagation, or an OnEnable that switches another object): each call reads its own range by
// index, so a nested call that grows the stack moves nothing it uses, and no call allocates
// once the stack has grown.
namespace {

struct ActivationStack {
  std::vector<std::pair<Component*, std::weak_ptr<LifeToken>>> components;
  std::vector<std::pair<Object*, std::weak_ptr<LifeToken>>> children;
};

ActivationStack& Activations() {
  static ActivationStack stack;
  return stack;
}

}  // namespace

void Object::PropagateActivation(bool nowActive) {
  // Snapshot: callbacks may add components or children.
  auto& components = Activations().components;
  size_t from = components.size();
  for (auto& c : components_) components.emplace_back(c.get(), c->LifeTokenPtr());
  size_t to = components.size();
  bool constructing = Wake().constructionDepth > 0;
  for (size_t i = from; i < to; ++i) {
    Component* c = components[i].first;
    if (!Alive(components[i].second)) continue;
    if (nowActive) {
      c->eligibleSince_ = StructureVersion::Current();
      if (constructing && !c->awoken_) continue;  // the scope wakes it
      c->DoAwake();
      // DoAwake may have destroyed the component or switched the object off, so both are checked
      // again.
      if (Alive(components[i].second) && ActiveInHierarchy()) c->DoEnable();
    } else {
      c->DoDisable();
      c->StopAllRoutines();
    }
  }
  // Cutting back to the size found on entry leaves the ranges of outer calls intact.
  components.resize(from);
  auto& children = Activations().children;
  size_t first = children.size();
  for (auto& child : children_) children.emplace_back(child.get(), child->LifeTokenPtr());
  size_t last = children.size();
  for (size_t i = first; i < last; ++i) {
    Object* child = children[i].first;
    // A child switched off by its own flag is inactive before and after, so its whole subtree is
    // skipped.
    if (Alive(children[i].second) && child->activeSelf_) child->PropagateActivation(nowActive);
  }
  children.resize(first);
}

Object* Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

Object* Object::CreateChild(std::string name) {
  StructureVersion::BumpMembership();
  auto child = std::make_unique<Object>(std::move(name));
  Object* raw = child.get();
  raw->parent_ = this;
  raw->scene_ = scene_;
  children_.push_back(std::move(child));
  return raw;
}

// The caller becomes the owner: dropping the result frees the whole subtree. scene_ keeps its old
// value until the caller resets it.
std::unique_ptr<Object> Object::DetachFromOwner() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != siblings.end());
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    ActivityChanged();
    return self;
  }
  assert(scene_);
  return scene_->ReleaseRoot(this);
}

void Object::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Moving under itself or a descendant is refused, as it would make a cycle of owners. World values
// and the old activity are read before detaching because they depend on the old chain. The scene
// is set across the subtree before PropagateActivation, so callbacks see the new one.
void Object::SetParent(Object* parent, bool keepWorld) {
  StructureVersion::BumpMembership();
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  Vec2 worldPosition = Position();
  float worldRotation = Rotation();
  Vec2 worldScale = LossyScale();
  bool was = ActiveInHierarchy();
  Scene* targetScene = parent ? parent->scene_ : scene_;
  std::unique_ptr<Object> self = DetachFromOwner();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    targetScene->AdoptRoot(std::move(self));
  }
  ActivityChanged();
  SetSceneRecursive(targetScene);
  if (keepWorld) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    Vec2 parentScale = parent ? parent->LossyScale() : Vec2{1, 1};
    // A world scale of 6 under a parent scale of 2 gives a local 3. An axis where the parent's
    // scale is 0 cannot be divided and takes the world value.
    localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
  }
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivation(now);
}

// A root is looked up in its scene's list, so it needs scene_ to be set.
int Object::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Object::SetAsLastSibling() {
  StructureVersion::BumpMembership();
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  std::unique_ptr<Object> self = std::move(*it);
  list.erase(it);
  list.push_back(std::move(self));
}

Object* Object::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name && !child->IsDestroyed()) return child.get();
  }
  return nullptr;
}

// A path goes strictly through direct children: "a/b" takes the first live child "a" and looks for
// "b" in that one only, without trying a second "a". A trailing slash is ignored, while a plain
// name searches every depth.
Object* Object::FindDescendant(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const Object* current = this;
    while (current && !nameOrPath.empty()) {
      slash = nameOrPath.find('/');
      std::string_view part = nameOrPath.substr(0, slash);
      current = current->FindChild(part);
      nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    }
    return const_cast<Object*>(current);
  }
  for (const auto& child : children_) {
    if (child->IsDestroyed()) continue;
    if (child->name_ == nameOrPath) return child.get();
    if (Object* found = child->FindDescendant(nameOrPath)) return found;
  }
  return nullptr;
}

bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

// For a parent at (10, 0) with scale 2 and a turn of 90 degrees, local (1, 0) scales to (2, 0),
// turns to (0, 2) and lands at about (10, 2).
Vec2 Object::Position() const {
  if (!parent_) return localPosition_;
  // parent->TransformPoint(local) all the way up, unrolled from the root: the same sums and
  // products in the same order (so the same bits), but each ancestor's scale and rotation are
  // taken once instead of walking the chain again at every level.
  constexpr int kOnStack = 32;
  const Object* chain[kOnStack];
  int depth = 0;
  for (const Object* o = this; o; o = o->parent_) {
    if (depth == kOnStack) return parent_->TransformPoint(localPosition_);  // deeper than any UI
    chain[depth++] = o;
  }
  const Object* root = chain[depth - 1];
  Vec2 position = root->localPosition_;
  Vec2 scale = root->localScale_;
  float rotation = root->localRotation_;
  for (int i = depth - 2; i >= 0; --i) {
    const Object* o = chain[i];
    position = position + Rotate(Vec2::Scale(o->localPosition_, scale), rotation);
    // The object's own scale and rotation do not affect its own position, so the last step leaves
    // them out.
    if (i > 0) {
      scale = Vec2::Scale(scale, o->localScale_);
      rotation = rotation + o->localRotation_;
    }
  }
  return position;
}

void Object::SetPosition(Vec2 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Object::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

void Object::SetRotation(float worldDegrees) {
  localRotation_ = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

// Scales multiply per axis and ignore rotations between levels, so skew from a turned child under
// an unevenly scaled parent is not represented.
Vec2 Object::LossyScale() const {
  return parent_ ? Vec2::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vec2 Object::TransformPoint(Vec2 local) const {
  return Position() + Rotate(Vec2::Scale(local, LossyScale()), Rotation());
}

// Undoes TransformPoint in reverse order: subtract the position, turn back, then divide by the
// scale. An axis with zero scale is left undivided.
Vec2 Object::InverseTransformPoint(Vec2 world) const {
  Vec2 scale = LossyScale();
  Vec2 unrotated = Rotate(world - Position(), -Rotation());
  return {scale.x != 0 ? unrotated.x / scale.x : unrotated.x,
          scale.y != 0 ? unrotated.y / scale.y : unrotated.y};
}

void Object::Attach(std::unique_ptr<Component> component) {
  StructureVersion::BumpMembership();
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  WakeState& w = Wake();
  if (w.constructionDepth > 0) {
    w.pending.emplace_back(raw, raw->LifeTokenPtr());
    return;
  }
  if (!ActiveInHierarchy()) return;  // wakes when the object first becomes active
  // The token is taken first because DoAwake may destroy the component, after which raw must not
  // be touched.
  auto token = raw->LifeTokenPtr();
  raw->DoAwake();
  if (Alive(token) && ActiveInHierarchy()) raw->DoEnable();
}

// The pending flag makes repeated calls harmless, so an object is deferred once. Until the
// deferred work runs, IsDestroyed stays false.
void Object::Destroy(Object* object) {
  if (!object || object->IsDestroyed() || object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  StructureVersion::BumpMembership();
  Destruction::Defer(object);
}

void Object::Destroy(Component* component) {
  if (!component || component->IsDestroyed() || component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  Destruction::Defer(component);
}

void Object::TearDown() {
  StructureVersion::BumpMembership();
  // Activity is read before anything is marked dead, so components of an active object get
  // DoDisable before DoDestroy, and those of an inactive one only DoDestroy. Children finish
  // before their parent's components.
  bool wasActive = ActiveInHierarchy();
  for (auto& child : children_) child->TearDown();
  for (auto& c : components_) {
    if (wasActive) c->DoDisable();
    c->DoDestroy();
  }
  life_->alive = false;
  destroyed_ = true;
  ActivityChanged();
}

void Object::DestroyImmediate(Object* object) {
  if (!object || object->IsDestroyed()) return;
  // Tearing down before detaching lets the callbacks still see the parent and scene.
  object->TearDown();
  std::unique_ptr<Object> self = object->DetachFromOwner();
  // `self` goes out of scope here: the tree's memory is freed.
}

void Object::DestroyImmediate(Component* component) {
  if (!component || component->IsDestroyed()) return;
  Object* owner = component->Owner();
  component->DoDestroy();
  if (owner) owner->RemoveDestroyedComponents();
}

// Erasing the owning pointers frees the components, so pointers to them end here. It sweeps out
// every component marked destroyed, not just the latest.
void Object::RemoveDestroyedComponents() {
  StructureVersion::BumpMembership();
  std::erase_if(components_, [](const auto& c) { return c->IsDestroyed(); });
}

}  // namespace rf
