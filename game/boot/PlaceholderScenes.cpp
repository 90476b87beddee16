// The scenes survival and the reward panels fill in: for now each shows its name and the
// ways out of it, so the whole scene flow can be walked through and tested.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/PracticeArena.h"
#include "game/boot/Registration.h"
#include "game/data/CharacterLibrary.h"
#include "game/shell/Manager.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

struct Exit {
  const char* name;
  const char* caption;
  std::function<void()> action;
};

// Does nothing when no Manager instance exists, so a button wired to it then leaves the player on
// the same screen.
void GoThroughLoading(SceneName scene) {
  if (Manager* manager = Manager::Instance()) manager->LoadScene(scene, true);
}

void ClosePanel(SceneName panel) { rf::SceneManager::UnloadSceneAsync(SceneNameText(panel)); }

// Builds a full screen on one root object named after the title, for example "SurvivalScreen", and
// turns each entry of `exits` into a button in list order. An empty list gives a screen with no
// way out.
void BuildScreen(rf::Scene& scene, const std::string& title, const std::string& subtitle,
                 const std::vector<Exit>& exits) {
  rf::Object* screen = scene.CreateObject(title + "Screen");
  ui::AddBackground(screen, ui::Palette::kBackgroundTop, ui::Palette::kBackgroundBottom);
  rf::Label* heading = ui::AddLabel(screen, "SceneTitle", title, {0, 200}, 84, ui::Palette::kGold, true);
  heading->outlineWidth = 3;
  ui::AddLabel(screen, "SceneSubtitle", subtitle, {0, 120}, 30, ui::Palette::kTextDim);
  // One column for a few exits, two columns when there are many, so all stay on screen.
  bool twoColumns = exits.size() > 4;
  for (size_t i = 0; i < exits.size(); ++i) {
    // With two columns the index fills left to right, then down. Of six exits, index 3 gets row 3
    // / 2 = 1 and the right column, so it sits at x 230, y 20 - 86 = -66. Four or fewer exits use
    // the index itself as the row, at x 0.
    size_t row = twoColumns ? i / 2 : i;
    float x = twoColumns ? (i % 2 == 0 ? -230.0f : 230.0f) : 0.0f;
    // The 86 step is the 70 button height plus a gap of 16; change both together or the rows
    // overlap.
    float y = 20.0f - 86.0f * static_cast<float>(row);
    ui::AddButton(screen, exits[i].name, exits[i].caption, {x, y}, {420, 70}, ui::Palette::kCalm,
                  exits[i].action);
  }
}

// Builds a dimmed pop-up instead of a full screen. The scene's name serves as heading and as
// object name prefix, and the close button unloads by that same SceneNameText, which is also the
// name Register stores.
void BuildPanel(rf::Scene& scene, SceneName panel, const std::string& subtitle) {
  std::string name(SceneNameText(panel));
  rf::Object* root = scene.CreateObject(name + "Panel");
  ui::AddDimmer(root);
  rf::Image* frame = ui::AddPanel(root, "Frame", {0, 0}, {720, 420});
  rf::Label* heading =
      ui::AddLabel(frame->Owner(), "SceneTitle", name, {0, 130}, 64, ui::Palette::kGold, true, 680);
  heading->outlineWidth = 2;
  ui::AddLabel(frame->Owner(), "SceneSubtitle", subtitle, {0, 40}, 28, ui::Palette::kTextDim, false, 680);
  // `panel` is captured by value because the click comes long after BuildPanel has returned.
  ui::AddButton(frame->Owner(), "btnClose", "Close", {0, -130}, {260, 70}, ui::Palette::kAction,
                [panel] { ClosePanel(panel); });
}

// Hero definitions are parsed in the background while the loading bar runs: one per frame.
std::vector<std::function<void()>> HeroWarmup() {
  std::vector<std::function<void()>> steps;
  // Covers ids 1 to 17 without gaps. A hero with a higher id is not loaded ahead until this bound
  // is raised. Each step copies its own `id`, since the loop variable is gone when the step runs.
  for (int id = 1; id <= 17; ++id) {
    steps.emplace_back([id] { CharacterLibrary::Get(static_cast<CharacterID>(id)); });
  }
  return steps;
}

// Fills one scene definition. The build index is the enum value itself, the same cast
// PreloadManager uses when it loads by index, so reordering SceneName changes both sides together.
void Register(SceneName scene, std::function<void(rf::Scene&)> build, bool warmHeroes) {
  rf::SceneDefinition definition;
  definition.name = std::string(SceneNameText(scene));
  definition.buildIndex = static_cast<int>(scene);
  definition.build = std::move(build);
  // The function is stored, not called, so registering the scene parses no hero; the step list is
  // made only when the preload is requested.
  if (warmHeroes) definition.preload = HeroWarmup;
  rf::SceneManager::Register(std::move(definition));
}

}  // namespace

// Survival is the one full screen here and the one that warms the heroes up, with its exit going
// through the loading scene. The other four are panels that close by unloading themselves.
void RegisterPlaceholderScenes() {
  Register(
      SceneName::Survival,
      [](rf::Scene& scene) {
        BuildScreen(scene, "Survival", "Survival run",
                    {{"btnMenu", "Back to menu", [] { GoThroughLoading(SceneName::Menu); }}});
      },
      true);
  Register(
      SceneName::Achievement,
      [](rf::Scene& scene) { BuildPanel(scene, SceneName::Achievement, "Achievements"); }, false);
  Register(
      SceneName::Video, [](rf::Scene& scene) { BuildPanel(scene, SceneName::Video, "Rewarded videos"); },
      false);
  Register(
      SceneName::DailyReward,
      [](rf::Scene& scene) { BuildPanel(scene, SceneName::DailyReward, "Daily login reward"); }, false);
  Register(
      SceneName::SurvivalReady,
      [](rf::Scene& scene) { BuildPanel(scene, SceneName::SurvivalReady, "Survival entry"); }, false);
}

}  // namespace game
