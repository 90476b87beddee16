// The loading scene: title, loading bar, tip, and the components that pick the next scene.
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/boot/PreloadManager.h"
#include "game/boot/Registration.h"
#include "game/services/QelRemote.h"
#include "game/shell/FPSDisplay.h"
#include "game/shell/LoadingTip.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

// Size of the fill. The frame adds 12 to each side length, giving 772 by 46, which leaves a margin
// of 6 around the fill.
constexpr rf::Vec2 kBarSize{760, 34};

// Builds the visuals first and the logic object last, because the components need the finished
// fill image and tip label handed to them.
void BuildPreload(rf::Scene& scene) {
  rf::Object* screen = scene.CreateObject("LoadingScreen");
  ui::AddBackground(screen, ui::Palette::kBackgroundTop, ui::Palette::kBackgroundBottom);

  rf::Label* title = ui::AddLabel(screen, "Title", "RAGFIGHT", {0, 120}, 120, ui::Palette::kGold, true);
  title->outlineWidth = 4;
  title->outlineColor = rf::Color::Rgb(0x5a3a0a);
  title->shadowOffset = {0, -8};
  ui::AddLabel(screen, "Subtitle", "ragdoll fighting", {0, 30}, 34, ui::Palette::kTextDim);

  rf::Image* frame = ui::AddImage(screen, "LoadingBar", {0, -150}, kBarSize + rf::Vec2{12, 12},
                                  rf::Color::Rgb(0x0c1426), (kBarSize.y + 12) / 2);
  frame->borderWidth = 3;
  frame->borderColor = ui::Palette::kPanelEdge;
  frame->raycastTarget = false;
  rf::Image* fill =
      ui::AddImage(frame->Owner(), "Fill", {0, 0}, kBarSize, ui::Palette::kGold, kBarSize.y / 2);
  fill->gradient = true;
  fill->gradientBottom = rf::Color::Rgb(0xc9741b);
  // Set here as well as in PreloadManager::Awake, because `imgFill` is linked only after
  // AddComponent returns; the empty start does not depend on when Awake runs.
  fill->fillAmount = 0;
  fill->raycastTarget = false;

  rf::Label* tip = ui::AddLabel(screen, "Tip", "", {0, -230}, 28, ui::Palette::kText, false, 1100);
  // The text starts empty and its length varies, so it wraps within the 1100 width and gets a
  // height of 90.
  tip->wrap = true;
  tip->size.y = 90;

  rf::Object* logic = scene.CreateObject("PreloadManager");
  // Shares the object with PreloadManager, which reads QelRemote::UpdateVersion when it chooses
  // the next scene, 0.8 s after its start.
  logic->AddComponent<QelRemote>();
  logic->AddComponent<FPSDisplay>();
  auto* preload = logic->AddComponent<PreloadManager>();
  // Without this link PreloadManager still loads, but it moves no bar and does not wait for one to
  // fill.
  preload->imgFill = fill;
  auto* loadingTip = logic->AddComponent<LoadingTip>();
  loadingTip->label = tip;
}

}  // namespace

// The index comes from the enum value, so the scene can be loaded by name or by index.
void RegisterPreloadScene() {
  rf::SceneDefinition definition;
  definition.name = std::string(SceneNameText(SceneName::Preload));
  definition.buildIndex = static_cast<int>(SceneName::Preload);
  definition.build = BuildPreload;
  rf::SceneManager::Register(std::move(definition));
}

}  // namespace game
