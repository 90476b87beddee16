/*
 * Caches the results of scene walks and drops them all together when the structure version, the
 * count of frees or the scene asked about changes. Each getter refreshes first, walks again only
 * if its answer is due, and records the frame of that look. Found answers are then reused, while
 * empty ones are retried at intervals.
 */
#include "game/battle/AutoPlayLookups.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/weapons/PlayerButtonConnect.h"

namespace game {

// Every path that frees an object or a component moves the structure version first, so the
// raw pointers kept here are alive while both counters stand still.
void AutoPlayLookups::Refresh(rf::Scene* scene) {
  if (version_ == rf::StructureVersion::Current() && frees_ == rf::StructureVersion::Frees() &&
      scene == scene_)
    return;
  version_ = rf::StructureVersion::Current();
  frees_ = rf::StructureVersion::Frees();
  scene_ = scene;
  buttonsAt_ = playerAt_ = targetAt_ = connectsAt_ = kNever;
  buttons_.clear();
  player_ = nullptr;
  target_ = nullptr;
  connects_.clear();
}

// A found answer stays until the next refresh; an empty one from frame 100 is looked for again
// from frame 110.
bool AutoPlayLookups::Due(bool found, int64_t since) {
  if (since == kNever) return true;
  return !found && rf::Time::FrameCount() - since >= kEmptyRetryFrames;
}

const std::vector<rf::Button*>& AutoPlayLookups::Buttons() {
  // Buttons covers every loaded scene, so it passes the remembered scene back and never causes a
  // refresh by a change of scene.
  Refresh(scene_);
  if (Due(!buttons_.empty(), buttonsAt_)) {
    buttons_.clear();
    for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) scene->FindComponents(buttons_);
    buttonsAt_ = rf::Time::FrameCount();
    // Refresh leaves this counter alone, so it keeps rising and a caller can tell a new list from
    // the one it saw.
    ++buttonsTaken_;
  }
  return buttons_;
}

rf::Object* AutoPlayLookups::Player(rf::Scene* scene) {
  Refresh(scene);
  if (scene && Due(player_, playerAt_)) {
    player_ = scene->FindWithTag("Player");
    playerAt_ = rf::Time::FrameCount();
  }
  return player_;
}

rf::Object* AutoPlayLookups::Target(rf::Scene* scene) {
  Refresh(scene);
  if (scene && Due(target_, targetAt_)) {
    target_ = scene->FindObject("MyTarget");
    targetAt_ = rf::Time::FrameCount();
  }
  return target_;
}

const std::vector<PlayerButtonConnect*>& AutoPlayLookups::Connects(rf::Scene* scene) {
  Refresh(scene);
  if (scene && Due(!connects_.empty(), connectsAt_)) {
    connects_.clear();
    scene->FindComponents(connects_);
    connectsAt_ = rf::Time::FrameCount();
  }
  return connects_;
}

}  // namespace game
