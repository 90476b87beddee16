/*
 * Runs the loading scene: it prepares the process, waits a short delay, chooses the next scene and
 * loads it in the background behind the bar. The choice ends either in a direct load or in
 * LoadLevels, which starts the coroutine that moves the bar. `bCheck` is the shared gate between
 * them: while it is false a loaded scene is held, and LoadLevelNow opens it.
 */
#include "game/boot/PreloadManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Warmup.h"
#include "engine/platform/AppInfo.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Image.h"
#include "game/data/GameData.h"
#include "game/data/TutorialData.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/UpdateCantro.h"
#include "game/services/QelRemote.h"
#include "game/shell/CacheScene.h"
#include "game/shell/LoadProgress.h"
#include "game/shell/Manager.h"
#include "game/shell/SceneName.h"
#include "game/shell/TaskUtil.h"

namespace game {

void PreloadManager::Awake() {
  // The flag lives outside the component, so coming back to the loading scene does not repeat the
  // warmup.
  if (!BadLogic::bWarmup) {
    rf::Warmup::Run();
    BadLogic::bWarmup = true;
  }
  if (imgFill) imgFill->fillAmount = 0;
  RecordVersion(rf::AppInfo::Version());
}

// An empty stored version means a first launch and is filled in. A stored version equal to
// `version` returns before the sync flag is read, so nothing is logged or written on an ordinary
// start.
void PreloadManager::RecordVersion(const std::string& version) {
  std::string message;
  std::string late = GameData::LateVersion();
  if (late.empty()) {
    GameData::SetLateVersion(version);
    message = "qel version moi nay";
  } else if (late == version) {
    return;
  } else {
    message = "Sync data version moi nay";
  }
  if (!GameData::SyncData()) {
    rf::Log::Info(message);
    GameData::SetSyncData(true);
  }
}

void PreloadManager::Start() {
  if (BadLogic::bPause) BadLogic::UNPAUSE_ALL();
  fMinProcess = rf::Random::RangeFloat(0.2f, 0.6f);
  Manager::Instance()->HideWaiting();
  TaskUtil::Schedule(
      this, [this] { ChooseNextScene(); }, kChooseDelay);
}

// The first match wins: a requested scene, then the tutorial fight, then the two update checks,
// then the menu. A pending scene request therefore skips both the tutorial and the update prompt.
void PreloadManager::ChooseNextScene() {
  if (CacheScene::indexScene != CacheScene::kNoSceneRequested) {
    LoadLevels(CacheScene::indexScene, true);
    return;
  }
  if (TutorialData::bStartTutorial()) {
    BadLogic::bTutorial = true;
    LoadLevels(static_cast<int>(SceneName::Main), true);
    return;
  }
  if (GameData::CheckUpdate()) {
    rf::SceneManager::LoadSceneByIndex(static_cast<int>(SceneName::Menu));
    return;
  }
  if (QelRemote::UpdateVersion) {
    // Loading starts before the prompt appears, so the menu can get ready while the player
    // decides. The order also matters for `bCheck`: LoadRoutine overwrites it when it starts, so
    // an answer given earlier would be lost.
    LoadLevels(static_cast<int>(SceneName::Menu), false);
    rf::Object* prompt = rf::Templates::Instantiate(UpdateCantro::kTemplatePath, Owner());
    if (auto* update = prompt ? prompt->GetComponent<UpdateCantro>() : nullptr) {
      update->Register([this] { LoadLevelNow(); });
    }
    return;
  }
  LoadLevels(static_cast<int>(SceneName::Menu), true);
}

void PreloadManager::LoadLevels(int indexLevel, bool bLoadNow) {
  StartRoutine(LoadRoutine(indexLevel, bLoadNow));
}

rf::Routine PreloadManager::LoadRoutine(int indexLevel, bool bLoadNow) {
  auto operation = rf::SceneManager::LoadSceneAsyncByIndex(indexLevel);
  // Held until the bar has shown the whole load, also when the scene may come in at once.
  operation->SetAllowSceneActivation(bLoadNow && !imgFill);
  bCheck = bLoadNow;
  // Continues from what the bar already shows, so a new load does not make it jump.
  float shown = imgFill ? imgFill->fillAmount : 0;
  while (!operation->IsDone()) {
    float progress = operation->Progress();
    // Full when the loader holds at 0.9, the scene ready to come in.
    float target = std::min(1.0f, progress / 0.9f);
    // Moves by at most 2.5 fills per second and never past the target. A frame of 0.02 s adds up
    // to 0.05, so a full bar takes at least 0.4 s even when the load is instant. At progress 0.45
    // the target is 0.5 and the bar stops there.
    shown = std::min(target, shown + kBarSpeed * rf::Time::UnscaledDeltaTime());
    if (progress < 0.9f) {
      loadProgress = LoadProgress::Percent(progress);
    } else if (bCheck && (!imgFill || shown >= target)) {
      // Reached only with the loader at 0.9 or more, the gate open and the bar full; without a bar
      // image the first two are enough. The loop then goes on until the operation reports done.
      operation->SetAllowSceneActivation(true);
    }
    LoadProgress::LogIfChanged(loadProgress, lastLoadProgress);
    if (imgFill) imgFill->fillAmount = shown;
    co_await rf::NextFrame{};
  }
  // The loop stops updating the text from 0.9 on, so the final value is set here.
  loadProgress = LoadProgress::kComplete;
  LoadProgress::LogIfChanged(loadProgress, lastLoadProgress);
}

}  // namespace game
