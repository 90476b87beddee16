/*
 * Owns a tree of objects through its roots and searches it depth first. CreateObject, AdoptRoot
 * and ReleaseRoot bump StructureVersion before they touch the root list. A root changes scenes by
 * being released from one and adopted by the other; neither call updates the scene pointer in the
 * objects, which is left to the caller.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/StructureVersion.h"

namespace rf {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Clearing here sends the objects through Object::DestroyImmediate while the scene's members still
// exist, instead of leaving them to the destructor of roots_.
Scene::~Scene() { Clear(); }

Object* Scene::CreateObject(std::string name) {
  StructureVersion::BumpMembership();
  auto object = std::make_unique<Object>(std::move(name));
  Object* raw = object.get();
  raw->scene_ = this;
  roots_.push_back(std::move(object));
  return raw;
}

namespace {

// A parent is tested before its children, and a destroyed or skipped inactive object hides its
// whole subtree.
Object* FindIn(const Object& object, std::string_view name, bool includeInactive) {
  if (object.IsDestroyed() || (!includeInactive && !object.ActiveInHierarchy())) return nullptr;
  if (object.Name() == name) return const_cast<Object*>(&object);
  for (const auto& child : object.Children()) {
    if (Object* found = FindIn(*child, name, includeInactive)) return found;
  }
  return nullptr;
}

Object* FindTagIn(const Object& object, std::string_view tag) {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return nullptr;
  if (object.Tag() == tag) return const_cast<Object*>(&object);
  for (const auto& child : object.Children()) {
    if (Object* found = FindTagIn(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace

Object* Scene::FindObject(std::string_view name, bool includeInactive) const {
  for (const auto& root : roots_) {
    if (Object* found = FindIn(*root, name, includeInactive)) return found;
  }
  return nullptr;
}

Object* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : roots_) {
    if (!root->IsDestroyed() && root->ActiveInHierarchy() && root->Name() == name) return root.get();
  }
  return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& root : roots_) {
    if (Object* found = FindTagIn(*root, tag)) return found;
  }
  return nullptr;
}

void Scene::Clear() {
  // Destroying a root may destroy other roots from OnDestroy; take them one at a time.
  while (!roots_.empty()) Object::DestroyImmediate(roots_.back().get());
}

void Scene::AdoptRoot(std::unique_ptr<Object> root) {
  StructureVersion::BumpMembership();
  roots_.push_back(std::move(root));
}

// Returns null when root is not at the top level of this scene. Only ownership moves: the object
// keeps its address, so raw pointers to it stay valid.
std::unique_ptr<Object> Scene::ReleaseRoot(Object* root) {
  StructureVersion::BumpMembership();
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& p) { return p.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Object> released = std::move(*it);
  roots_.erase(it);
  return released;
}

}  // namespace rf
