#pragma once
// Loads scenes by name or build index: whole-screen loads replace every loaded scene (except
// the persistent one that holds process-wide services); additive loads put a scene on top.
// Asynchronous loads run the scene's preload steps one per frame, report progress up to 0.9
// and wait there until activation is allowed; activation builds the scene.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Scene.h"

namespace rf {

enum class LoadMode { Single, Additive };

struct SceneDefinition {
  std::string name;
  int buildIndex = -1;
  // Fills a new, empty scene with its objects.
  std::function<void(Scene&)> build;
  // Work to do in the background before activation (content to parse, caches to warm); one
  // step per frame. May be empty.
  std::function<std::vector<std::function<void()>>()> preload;
};

class AsyncOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool allowActivation_ = true;
};

class SceneManager {
 public:
  using Listener = std::function<void(const Scene& scene, std::string_view mode)>;

  static void Register(SceneDefinition definition);
  static const SceneDefinition* FindDefinition(std::string_view name);
  static const SceneDefinition* FindDefinitionByIndex(int buildIndex);

  // Applied at the end of the frame. An unknown scene logs one line and loads nothing.
  static void LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  static void LoadSceneByIndex(int buildIndex, LoadMode mode = LoadMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadMode mode = LoadMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsyncByIndex(int buildIndex,
                                                               LoadMode mode = LoadMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsyncByIndex(int buildIndex);

  // The last whole-screen scene loaded (where new objects go by default).
  static Scene* ActiveScene();
  static Scene* GetSceneByName(std::string_view name);
  // Loaded scenes in load order, then the persistent scene.
  static std::vector<Scene*> LoadedScenes();
  // The same into `out` (cleared first), so a caller that keeps `out` allocates nothing.
  static void LoadedScenes(std::vector<Scene*>& out);
  static bool IsLoaded(std::string_view name);
  // Holds objects that survive scene loads.
  static Scene& Persistent();
  // Moves `object` (made a root first) into the persistent scene.
  static void DontDestroyOnLoad(Object* object);

  // The listener hears every scene built until the connection goes.
  [[nodiscard]] static Connection AddListener(Listener listener);

  // Frame loop: advances asynchronous loads and applies pending ones.
  static void ProcessLoads();
  // A scene was built at the end of this frame. Its components have not started yet (they do
  // at the start of the next frame), so a picture of it now is not one a player should see.
  static bool SceneCameInThisFrame();
  // Destroys every scene, the persistent one too (process end, tests).
  static void UnloadAll();
  // Forgets every registered definition (tests).
  static void ClearDefinitions();

  // An operation that is already over (a load that could not start).
  static std::shared_ptr<AsyncOperation> FinishedOperation();
};

}  // namespace rf
