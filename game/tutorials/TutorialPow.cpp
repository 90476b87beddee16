/*
 * Places the skill tutorial's two pages on the HUD, hidden, and shows them with the blocking panel
 * when a TutorialPow event carries "Show". The first button turns the page; the second records
 * completion, calls StartTutorialPow() on the finishing sequence and destroys the overlay. The
 * listener sits on an object of its own in the scene, so it outlives the pages.
 */
#include "game/tutorials/TutorialPow.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/Label.h"
#include "game/data/TutorialData.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RequireService.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"
#include "game/skills/CinematicLastHit.h"

namespace game {

// Returns null when there is no HUD or the HUD is in no scene. The finishing sequence is wired
// last because the pages that hold it do not exist until Init() has placed the overlay.
TutorialPow* TutorialPow::Create(rf::Object* hud, rf::Object* block, CinematicLastHit& cinematic) {
  rf::Scene* scene = hud ? hud->GetScene() : nullptr;
  if (!scene) return nullptr;
  auto* tutorial = scene->CreateObject("TutorialPow")->AddComponent<TutorialPow>();
  tutorial->Init(hud, block);
  if (auto* pages = tutorial->UI ? tutorial->UI->GetComponent<UITutorialPow>() : nullptr)
    pages->cinematic = &cinematic;
  return tutorial;
}

void TutorialPow::Init(rf::Object* hud, rf::Object* block) {
  // Has to come before Instantiate(), which looks the overlay up by its path.
  RegisterTemplate();
  panelBlock = block;
  if (panelBlock) panelBlock->SetActive(false);
  UI = rf::Templates::Instantiate(kOverlayPath, hud);
  if (UI) UI->SetActive(false);
}

void TutorialPow::Awake() {
  // Listening from the start: the offer shows the tutorial in the frame that creates it.
  listener_ =
      EventDispatcher::Listen(EventID::TutorialPow, [this](const EventParam& p) { OnEvent(p.Text()); });
}

void TutorialPow::OnEvent(const std::string& text) {
  // Any text other than "Show" hides the blocking panel but leaves the overlay as it is; the
  // overlay goes in UITutorialPow::End().
  bool show = text == "Show";
  if (panelBlock) panelBlock->SetActive(show);
  if (show && UI) UI->SetActive(true);
}

void TutorialPow::OnDestroy() {
  if (!TutorialData::bPowCompleted()) TutorialData::SetbPowCompleted(true);
}

void UITutorialPow::Next() {
  UiSound::Play("UI_Tutorial_Click");
  if (pages[0]) pages[0]->SetActive(false);
  if (pages[1]) pages[1]->SetActive(true);
}

void UITutorialPow::End() {
  UiSound::Play("UI_Tutorial_Click");
  // Seen through: counted now rather than when the battle's objects go at the end.
  TutorialData::SetbPowCompleted(true);
  if (CinematicLastHit* offer = RequireService(cinematic.Get(), "UITutorialPow", "CinematicLastHit"))
    offer->StartTutorialPow();
  // The owner here is the overlay; the TutorialPow object stays until its battle goes.
  rf::Object::Destroy(Owner());
}

void TutorialPow::RegisterTemplate() {
  // Each Init() calls this, so from the second battle on the template is already there.
  if (rf::Templates::Exists(kOverlayPath)) return;
  rf::Templates::Register(kOverlayPath, [](rf::Object& root) {
    auto* overlay = root.AddComponent<UITutorialPow>();
    ui::AddDimmer(&root);
    struct Page {
      const char* title;
      const char* text;
      const char* button;
      const char* caption;
    };
    const Page pages[2] = {
        {"FINISH THEM!", "When the last enemy falls, your hero can end the fight with a special skill.",
         "btnStepPowNext", "NEXT"},
        {"TAP FINISH", "Tap the FINISH button before its ring runs out. Try it now!", "btnStepPowGo",
         "GOT IT"}};
    for (int i = 0; i < 2; ++i) {
      rf::Object* page = root.CreateChild("page" + std::to_string(i));
      ui::AddPanel(page, "Frame", {0, 20}, {760, 360});
      ui::AddLabel(page, "Title", pages[i].title, {0, 140}, 56, ui::Palette::kGold, true, 700)->outlineWidth =
          2;
      ui::AddLabel(page, "Text", pages[i].text, {0, 50}, 30, ui::Palette::kText, false, 660);
      // Page 0 turns the page and page 1 ends the tutorial. The two lambdas have different types,
      // so both are wrapped in std::function to give the conditional one common type.
      ui::AddPressButton(page, pages[i].button, pages[i].caption, {0, -90}, {300, 84}, ui::Palette::kAction,
                         i == 0 ? std::function<void()>([overlay] { overlay->Next(); })
                                : std::function<void()>([overlay] { overlay->End(); }));
      overlay->pages[i] = page;
    }
    overlay->pages[1]->SetActive(false);
  });
}

}  // namespace game
