/*
 * Keeps one manager alive across scene changes and runs scene loads as routines on it, so a load
 * can finish after the scene that asked for it is gone. Instance() creates the object and Awake
 * registers it, makes it persistent and starts the listeners. Both kinds of load report through
 * loadProgress and log each new text once. Pop-ups are reached through hooks, which must be
 * installed before the first manager awakes.
 */
#include "game/shell/Manager.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/shell/CacheScene.h"
#include "game/shell/LoadProgress.h"
#include "game/shell/RequireService.h"
#include "game/shell/UIToast.h"

namespace game {

namespace {
// The pause before a direct or held load starts, in seconds of real time.
constexpr float kLoadDelay = 0.25f;
}  // namespace

// Tries the template first and falls back to a bare object with only the component. In the
// fallback tWaiting and uIToast stay null, which is why the methods using them check first.
Manager* Manager::Instance() {
  if (!instance) {
    rf::Object* object = rf::Templates::InstantiateInScene(kTemplatePath, rf::SceneManager::Persistent());
    if (object) {
      object->SetName(kObjectName);
    } else {
      // The game's templates were not registered: said once, and a manager without overlay and
      // toasts stands in, so no caller has to skip its work.
      RequireService<Manager>(nullptr, "Manager", kTemplatePath);
      object = rf::SceneManager::Persistent().CreateObject(kObjectName);
      object->AddComponent<Manager>();
    }
    // Awake registers the manager itself; this covers the case where the reference is still empty
    // after creation.
    if (!instance) instance.Reset(object->GetComponent<Manager>());
  }
  return instance.Get();
}

bool Manager::HasInstance() { return static_cast<bool>(instance); }

void Manager::HideWaitingOverlay() {
  if (instance) instance->HideWaiting();
}

void Manager::ResetStatics() { instance.Reset(); }

void Manager::Awake() {
  // A second manager destroys its own object and returns early, so it neither replaces the first
  // nor starts the listeners again.
  if (instance && instance.Get() != this) {
    rf::Object::Destroy(Owner());
    return;
  }
  instance.Reset(this);
  rf::SceneManager::DontDestroyOnLoad(Owner());
  // The not-enough pop-up listens from the start of the process on.
  if (hooks.startListeners) {
    hooks.startListeners();
  } else {
    rf::Log::Error("[Manager] no process listeners installed: RegisterGame was not called");
    assert(false && "Manager::hooks.startListeners not installed");
  }
}

void Manager::OnDestroy() {
  // A destroyed duplicate, or an old manager left over after ResetStatics, must not clear the
  // reference to the current one.
  if (instance.Get() == this) instance.Reset();
}

void Manager::LoadScene(SceneName sceneName, bool Preload) {
  if (Preload) {
    // The target has to be stored before the switch, because the loading scene is given no other
    // word of where to go.
    CacheScene::indexScene = static_cast<int>(sceneName);
    rf::SceneManager::LoadSceneByIndex(static_cast<int>(SceneName::Preload));
    return;
  }
  StartRoutine(DirectLoad(static_cast<int>(sceneName)));
}

rf::Routine Manager::DirectLoad(int buildIndex) {
  co_await rf::WaitForSecondsRealtime{kLoadDelay};
  auto operation = rf::SceneManager::LoadSceneAsyncByIndex(buildIndex);
  operation->SetAllowSceneActivation(true);
  while (!operation->IsDone()) {
    // From 0.9 on, the text keeps its last value until the load is done. At 0.45 it reads
    // "Loading: 45%".
    if (operation->Progress() < 0.9f) loadProgress = LoadProgress::Percent(operation->Progress());
    LoadProgress::LogIfChanged(loadProgress, lastLoadProgress);
    co_await rf::NextFrame{};
  }
  loadProgress = LoadProgress::kComplete;
  LoadProgress::LogIfChanged(loadProgress, lastLoadProgress);
}

void Manager::LoadSceneBefore(int indexLevel) {
  // Cleared before the routine starts, so a yes left from an earlier load cannot activate this
  // one. Callers must therefore set AcceptLoadScene after this call.
  AcceptLoadScene = false;
  StartRoutine(HeldLoad(indexLevel));
}

// Like DirectLoad, but activation is held back. The routine polls AcceptLoadScene once a frame and
// keeps waiting for as long as it stays false.
rf::Routine Manager::HeldLoad(int buildIndex) {
  co_await rf::WaitForSecondsRealtime{kLoadDelay};
  auto operation = rf::SceneManager::LoadSceneAsyncByIndex(buildIndex);
  operation->SetAllowSceneActivation(false);
  while (!operation->IsDone()) {
    if (operation->Progress() < 0.9f) {
      loadProgress = LoadProgress::Percent(operation->Progress());
    } else {
      // The flag is only looked at from 0.9 on; when set earlier it takes effect once the load
      // gets there.
      if (AcceptLoadScene) operation->SetAllowSceneActivation(true);
      loadProgress = LoadProgress::kReady;
    }
    LoadProgress::LogIfChanged(loadProgress, lastLoadProgress);
    co_await rf::NextFrame{};
  }
  loadProgress = LoadProgress::kComplete;
  LoadProgress::LogIfChanged(loadProgress, lastLoadProgress);
}

void Manager::LoadVideoReward() {
  rf::SceneManager::LoadScene(SceneNameText(SceneName::Video), rf::LoadMode::Additive);
}

void Manager::HideVideoReward() { rf::SceneManager::UnloadSceneAsync(SceneNameText(SceneName::Video)); }

void Manager::HideWaiting() {
  if (tWaiting) tWaiting->SetActive(false);
}

void Manager::NotEnoughStamina(const std::string& text) {
  // In the template the overlay's parent is the manager's root; without an overlay the manager's
  // own object serves.
  rf::Object* parent = tWaiting ? tWaiting->Parent() : Owner();
  if (!hooks.openNotEnoughStamina) {
    rf::Log::Error("[Manager] no not-enough-stamina pop-up installed: RegisterGame was not called");
    assert(false && "Manager::hooks.openNotEnoughStamina not installed");
    return;
  }
  hooks.openNotEnoughStamina(*parent, text);
}

void Manager::ShowToast_TypeReward(TypeReward type, const std::string& text, bool bplus) {
  if (!uIToast) return;
  switch (type) {
    case TypeReward::Gold:
      uIToast->AddCoin(text, bplus);
      break;
    case TypeReward::Gem:
      uIToast->AddGem(text, bplus);
      break;
    case TypeReward::Stamina:
      uIToast->AddStamina(text, bplus);
      break;
    default:
      break;  // experience and heroes have no toast
  }
}

}  // namespace game
