#include "game/battle/AutoPlayLookups.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StructureVersion.h"
#include "engine/ui/Button.h"
#include "game/fighter/PlayerButtonConnect.h"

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
  haveButtons_ = false;
  buttons_.clear();
  player_ = nullptr;
  target_ = nullptr;
  haveConnects_ = false;
  connects_.clear();
}

const std::vector<rf::Button*>& AutoPlayLookups::Buttons() {
  Refresh(scene_);
  if (!haveButtons_ || buttons_.empty()) {
    buttons_.clear();
    for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) scene->FindComponents(buttons_);
    haveButtons_ = true;
  }
  return buttons_;
}

rf::Object* AutoPlayLookups::Player(rf::Scene* scene) {
  Refresh(scene);
  if (!player_ && scene) player_ = scene->FindWithTag("Player");
  return player_;
}

rf::Object* AutoPlayLookups::Target(rf::Scene* scene) {
  Refresh(scene);
  if (!target_ && scene) target_ = scene->FindObject("MyTarget");
  return target_;
}

const std::vector<PlayerButtonConnect*>& AutoPlayLookups::Connects(rf::Scene* scene) {
  Refresh(scene);
  if ((!haveConnects_ || connects_.empty()) && scene) {
    connects_.clear();
    scene->FindComponents(connects_);
    haveConnects_ = true;
  }
  return connects_;
}

}  // namespace game
