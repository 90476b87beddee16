/*
 * Maps resource paths to builder functions and turns a path into an object tree. Both instantiate
 * calls look the builder up before creating anything, so an unknown path leaves the scene
 * untouched. They then create the root and run the builder on it inside one ConstructionScope.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace rf {
namespace {

std::map<std::string, Templates::Builder, std::less<>>& Registry() {
  // Built on first use, so Register can be called during static initialisation.
  static std::map<std::string, Templates::Builder, std::less<>> registry;
  return registry;
}

// "UI/UIUpdate" gives "UIUpdate"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

const Templates::Builder* Find(std::string_view path) {
  auto it = Registry().find(path);
  if (it == Registry().end()) {
    Log::Error("template \"" + std::string(path) + "\" not found");
    return nullptr;
  }
  // Map nodes do not move, so this pointer survives a builder that registers other paths.
  return &it->second;
}

}  // namespace

void Templates::Register(std::string path, Builder builder) {
  // Registering a path again replaces its builder.
  Registry()[std::move(path)] = std::move(builder);
}

bool Templates::Exists(std::string_view path) { return Registry().count(path) > 0; }

Object* Templates::Instantiate(std::string_view path, Object* parent) {
  if (parent) {
    const Builder* builder = Find(path);
    if (!builder) return nullptr;
    // Opened before the root exists and held until return, so it spans the builder too.
    ConstructionScope scope;
    Object* root = parent->CreateChild(LastPart(path));
    (*builder)(*root);
    return root;
  }
  return InstantiateInScene(path, *SceneManager::ActiveScene());
}

Object* Templates::InstantiateInScene(std::string_view path, Scene& scene) {
  const Builder* builder = Find(path);
  if (!builder) return nullptr;
  ConstructionScope scope;
  Object* root = scene.CreateObject(LastPart(path));
  (*builder)(*root);
  return root;
}

}  // namespace rf
