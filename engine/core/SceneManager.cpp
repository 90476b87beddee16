/*
 * Queues scene loads and unloads as they are asked for and applies them later, in ProcessLoads. A
 * request becomes a PendingOp that shares an AsyncOperation with the caller; ProcessLoads hands it
 * to Activate or Unload, which change the loaded list, and then marks the operation done. A scene
 * must be registered before a load names it, since the definition is looked up at the request. The
 * queue, the definitions and the scenes all live in one function-local static.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/Time.h"

namespace rf {
namespace {

enum class OpKind { Load, Unload };

struct PendingOp {
  OpKind kind = OpKind::Load;
  // Points into ManagerState::definitions, whose unique_ptr entries keep their address while that
  // vector grows; the definition must stay registered until the op is applied.
  const SceneDefinition* definition = nullptr;
  std::string unloadName;
  LoadMode mode = LoadMode::Single;
  bool synchronous = false;
  std::shared_ptr<AsyncOperation> operation;
  bool started = false;
  std::vector<std::function<void()>> steps;
  size_t nextStep = 0;
};

struct ManagerState {
  std::vector<std::unique_ptr<SceneDefinition>> definitions;
  std::vector<std::unique_ptr<Scene>> loaded;
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;
  std::deque<PendingOp> ops;
  Signal<const Scene&, std::string_view> listeners;
  int64_t cameInAtFrame = -1;  // the frame at whose end a scene was last built
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

void Notify(const Scene& scene, std::string_view mode) { State().listeners.Invoke(scene, mode); }

void Activate(const SceneDefinition& definition, LoadMode mode) {
  StructureVersion::BumpMembership();
  ManagerState& s = State();
  s.cameInAtFrame = Time::FrameCount();
  if (mode == LoadMode::Single) {
    // Reset before the teardown so that ActiveScene() gives the persistent scene, not a dying one,
    // to code that runs while the old scenes are destroyed.
    s.active = nullptr;
    // Unload newest first, so additive panels go before the screen under them.
    while (!s.loaded.empty()) {
      s.loaded.back()->Clear();
      s.loaded.pop_back();
    }
  }
  s.loaded.push_back(std::make_unique<Scene>(definition.name, definition.buildIndex));
  Scene* scene = s.loaded.back().get();
  if (mode == LoadMode::Single || !s.active) s.active = scene;
  // Listeners hear of the scene before build fills it, so they see it without objects; for an
  // unload they are told before the objects go.
  Notify(*scene, mode == LoadMode::Single ? "single" : "additive");
  {
    // The inner block ends the scope before Activate returns, so, unless an outer scope is open,
    // Awake and OnEnable have run by the time the operation is marked done.
    ConstructionScope scope;
    if (definition.build) definition.build(*scene);
  }
}

void Unload(const std::string& name) {
  StructureVersion::BumpMembership();
  ManagerState& s = State();
  for (auto it = s.loaded.rbegin(); it != s.loaded.rend(); ++it) {
    if ((*it)->Name() != name) continue;
    Scene* scene = it->get();
    Notify(*scene, "unload");
    scene->Clear();
    // base() of a reverse iterator is one past its element: with A, B, C loaded and it at B,
    // it.base() is C and std::next(it).base() is B, the one to erase.
    s.loaded.erase(std::next(it).base());
    // Losing the active scene hands the role to the newest one left; null makes ActiveScene() fall
    // back to the persistent scene.
    if (s.active == scene) s.active = s.loaded.empty() ? nullptr : s.loaded.back().get();
    return;
  }
  Log::Warning("scene \"" + name + "\" is not loaded; nothing to unload");
}

const SceneDefinition* Lookup(std::string_view name) {
  const SceneDefinition* definition = SceneManager::FindDefinition(name);
  if (!definition) Log::Error("scene \"" + std::string(name) + "\" is not registered");
  return definition;
}

const SceneDefinition* LookupIndex(int buildIndex) {
  const SceneDefinition* definition = SceneManager::FindDefinitionByIndex(buildIndex);
  if (!definition) Log::Error("no scene has build index " + std::to_string(buildIndex));
  return definition;
}

// A null definition, already logged by the lookup, gives a finished operation, so a caller polling
// IsDone() does not wait forever.
std::shared_ptr<AsyncOperation> Enqueue(const SceneDefinition* definition, LoadMode mode, bool synchronous) {
  if (!definition) return SceneManager::FinishedOperation();
  auto operation = std::make_shared<AsyncOperation>();
  PendingOp op;
  op.definition = definition;
  op.mode = mode;
  op.synchronous = synchronous;
  op.operation = operation;
  State().ops.push_back(std::move(op));
  return operation;
}

}  // namespace

// Replaces definitions that share either key: adding B with index 2 over A with index 2 and B with
// index 5 leaves just the new one.
void SceneManager::Register(SceneDefinition definition) {
  auto& definitions = State().definitions;
  std::erase_if(definitions, [&](const auto& d) {
    return d->name == definition.name || d->buildIndex == definition.buildIndex;
  });
  definitions.push_back(std::make_unique<SceneDefinition>(std::move(definition)));
}

const SceneDefinition* SceneManager::FindDefinition(std::string_view name) {
  for (const auto& d : State().definitions) {
    if (d->name == name) return d.get();
  }
  return nullptr;
}

const SceneDefinition* SceneManager::FindDefinitionByIndex(int buildIndex) {
  for (const auto& d : State().definitions) {
    if (d->buildIndex == buildIndex) return d.get();
  }
  return nullptr;
}

void SceneManager::LoadScene(std::string_view name, LoadMode mode) { Enqueue(Lookup(name), mode, true); }

void SceneManager::LoadSceneByIndex(int buildIndex, LoadMode mode) {
  Enqueue(LookupIndex(buildIndex), mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadMode mode) {
  return Enqueue(Lookup(name), mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsyncByIndex(int buildIndex, LoadMode mode) {
  return Enqueue(LookupIndex(buildIndex), mode, false);
}

// The name is matched when the op is applied, so a scene whose synchronous load is queued ahead
// can be unloaded in the same pass. The operation ends as done even if no such scene was loaded.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  auto operation = std::make_shared<AsyncOperation>();
  PendingOp op;
  op.kind = OpKind::Unload;
  op.unloadName = std::string(name);
  op.operation = operation;
  State().ops.push_back(std::move(op));
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsyncByIndex(int buildIndex) {
  for (Scene* scene : LoadedScenes()) {
    if (scene->BuildIndex() == buildIndex) return UnloadSceneAsync(scene->Name());
  }
  Log::Warning("no loaded scene has build index " + std::to_string(buildIndex));
  return FinishedOperation();
}

std::shared_ptr<AsyncOperation> SceneManager::FinishedOperation() {
  auto operation = std::make_shared<AsyncOperation>();
  operation->progress_ = 1;
  operation->done_ = true;
  return operation;
}

Scene* SceneManager::ActiveScene() {
  ManagerState& s = State();
  return s.active ? s.active : &Persistent();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& scene : State().loaded) {
    if (scene->Name() == name) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> scenes;
  LoadedScenes(scenes);
  return scenes;
}

void SceneManager::LoadedScenes(std::vector<Scene*>& out) {
  out.clear();
  for (const auto& scene : State().loaded) out.push_back(scene.get());
  out.push_back(&Persistent());
}

bool SceneManager::IsLoaded(std::string_view name) { return GetSceneByName(name) != nullptr; }

Scene& SceneManager::Persistent() {
  ManagerState& s = State();
  if (!s.persistent) {
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    StructureVersion::BumpMembership();
  }
  return *s.persistent;
}

void SceneManager::DontDestroyOnLoad(Object* object) {
  if (!object || object->IsDestroyed()) return;
  // ReleaseRoot searches the top level alone, so a child has to leave its parent first.
  if (object->Parent()) object->SetParent(nullptr, true);
  Scene* from = object->GetScene();
  Scene& to = Persistent();
  if (from == &to) return;
  std::unique_ptr<Object> root = from->ReleaseRoot(object);
  if (!root) return;
  to.AdoptRoot(std::move(root));
  object->SetSceneRecursive(&to);
}

Connection SceneManager::AddListener(Listener listener) {
  return State().listeners.Connect(std::move(listener));
}

// Unloads and synchronous loads go through even when an asynchronous load ahead of them is still
// waiting. With async A, unload B and synchronous C queued, one call runs a preload step of A,
// unloads B and builds C.
void SceneManager::ProcessLoads() {
  ManagerState& s = State();
  bool asyncLoadSeen = false;
  for (size_t i = 0; i < s.ops.size();) {
    PendingOp& op = s.ops[i];
    if (op.kind == OpKind::Unload) {
      // Copied out because the erase ends the life of op. i is not advanced: after the erase it
      // already names the next entry.
      auto operation = op.operation;
      std::string name = op.unloadName;
      s.ops.erase(s.ops.begin() + static_cast<std::ptrdiff_t>(i));
      Unload(name);
      operation->progress_ = 1;
      operation->done_ = true;
      continue;
    }
    if (op.synchronous) {
      auto operation = op.operation;
      const SceneDefinition* definition = op.definition;
      LoadMode mode = op.mode;
      s.ops.erase(s.ops.begin() + static_cast<std::ptrdiff_t>(i));
      Activate(*definition, mode);
      operation->progress_ = 1;
      operation->done_ = true;
      continue;
    }
    // Asynchronous loads go one after the other, as a loader with one background slot does.
    if (asyncLoadSeen) {
      ++i;
      continue;
    }
    asyncLoadSeen = true;
    if (!op.started) {
      op.started = true;
      if (op.definition->preload) op.steps = op.definition->preload();
    }
    if (op.nextStep < op.steps.size()) {
      // With 4 steps progress reads 0.225, 0.45, 0.675 and 0.9, and activation comes in the fifth
      // call at the earliest; with no steps it can come in the first.
      op.steps[op.nextStep++]();
      op.operation->progress_ = 0.9f * static_cast<float>(op.nextStep) / static_cast<float>(op.steps.size());
      ++i;
      continue;
    }
    op.operation->progress_ = 0.9f;
    // A held load stays queued with asyncLoadSeen set, so later asynchronous loads wait behind it
    // until activation is allowed.
    if (!op.operation->allowActivation_) {
      ++i;
      continue;
    }
    auto operation = op.operation;
    const SceneDefinition* definition = op.definition;
    LoadMode mode = op.mode;
    s.ops.erase(s.ops.begin() + static_cast<std::ptrdiff_t>(i));
    Activate(*definition, mode);
    operation->progress_ = 1;
    operation->done_ = true;
    // A whole-screen activation ends this frame's scene work.
    if (mode == LoadMode::Single) break;
  }
}

bool SceneManager::SceneCameInThisFrame() { return State().cameInAtFrame == Time::FrameCount(); }

void SceneManager::UnloadAll() {
  StructureVersion::BumpMembership();
  ManagerState& s = State();
  s.ops.clear();
  s.cameInAtFrame = -1;
  s.active = nullptr;
  while (!s.loaded.empty()) {
    s.loaded.back()->Clear();
    s.loaded.pop_back();
  }
  // Emptied but not deleted, so references from Persistent() stay valid.
  if (s.persistent) s.persistent->Clear();
}

void SceneManager::ClearDefinitions() { State().definitions.clear(); }

}  // namespace rf
