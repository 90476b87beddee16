// The survival scenes and their panels, registered with the game.
#include "game/survival/SurvivalScenes.h"

#include "engine/core/SceneManager.h"
#include "game/shell/SceneName.h"
#include "game/skills/SkillCatalogue.h"
#include "game/survival/SurvivalBattle.h"
#include "game/survival/SurvivalReady.h"

namespace game {

// The entry screen has no Register call of its own, so it is described here. Its name and build
// index come from the same SceneName value and must stay in step; the build lambda is stored, not
// run.
void RegisterSurvivalScenes() {
  SurvivalBattle::Register();
  SkillCatalogue::RegisterTemplates();
  rf::SceneDefinition ready;
  ready.name = std::string(SceneNameText(SceneName::SurvivalReady));
  ready.buildIndex = static_cast<int>(SceneName::SurvivalReady);
  ready.build = [](rf::Scene& scene) { SurvivalReady::Build(scene); };
  rf::SceneManager::Register(std::move(ready));
}

}  // namespace game
