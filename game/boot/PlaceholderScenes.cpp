// The scenes the reward panels fill in: for now each shows its name and the
// ways out of it, so the whole scene flow can be walked through and tested.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/boot/Registration.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

void ClosePanel(SceneName panel) { rf::SceneManager::UnloadSceneAsync(SceneNameText(panel)); }

void BuildPanel(rf::Scene& scene, SceneName panel, const std::string& subtitle) {
  std::string name(SceneNameText(panel));
  rf::Object* root = scene.CreateObject(name + "Panel");
  ui::AddDimmer(root);
  rf::Image* frame = ui::AddPanel(root, "Frame", {0, 0}, {720, 420});
  rf::Label* heading =
      ui::AddLabel(frame->Owner(), "SceneTitle", name, {0, 130}, 64, ui::Palette::kGold, true, 680);
  heading->outlineWidth = 2;
  ui::AddLabel(frame->Owner(), "SceneSubtitle", subtitle, {0, 40}, 28, ui::Palette::kTextDim, false, 680);
  ui::AddButton(frame->Owner(), "btnClose", "Close", {0, -130}, {260, 70}, ui::Palette::kAction,
                [panel] { ClosePanel(panel); });
}

void Register(SceneName scene, std::function<void(rf::Scene&)> build) {
  rf::SceneDefinition definition;
  definition.name = std::string(SceneNameText(scene));
  definition.buildIndex = static_cast<int>(scene);
  definition.build = std::move(build);
  rf::SceneManager::Register(std::move(definition));
}

}  // namespace

void RegisterPlaceholderScenes() {
  Register(SceneName::Achievement,
           [](rf::Scene& scene) { BuildPanel(scene, SceneName::Achievement, "Achievements"); });
  Register(SceneName::Video,
           [](rf::Scene& scene) { BuildPanel(scene, SceneName::Video, "Rewarded videos"); });
  Register(SceneName::DailyReward,
           [](rf::Scene& scene) { BuildPanel(scene, SceneName::DailyReward, "Daily login reward"); });
}

}  // namespace game
