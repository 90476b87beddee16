#include "game/menus/MenuCantro.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/ReadyManager.h"
#include "game/battle/panels/UIPause.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"
#include "game/tutorials/TutorialManager.h"

namespace game {

MenuCantro* MenuCantro::Create(rf::Object* hudRect, rf::Object* rectUI) {
  if (!hudRect) return nullptr;
  // Everything exists before the controller wakes and wires it.
  rf::ConstructionScope together;
  rf::Object* holder = hudRect->CreateChild("MenuCantro");
  holder->SetLocalPosition({0, 250});
  rf::Button* button =
      ui::AddPressButton(holder, kButtonName, "", {0, 0}, {68, 68}, ui::Palette::kCalm, nullptr);
  // The pause sign: two bars.
  for (float x : {-10.0f, 10.0f}) {
    ui::AddImage(button->Owner(), x < 0 ? "BarLeft" : "BarRight", {x, 0}, {12, 32}, ui::Palette::kText, 3)
        ->raycastTarget = false;
  }
  // The back key pauses the fight while the pause button shows.
  button->Owner()->AddComponent<rf::BackHandler>()->button = button;
  auto* controller = holder->AddComponent<MenuCantro>();
  controller->btnPause = button;
  controller->rectUI = rectUI;
  return controller;
}

bool MenuCantro::TutorialDue() { return ReadyManager::TutorialPending(); }

void MenuCantro::Awake() {
  if (btnPause) btnPause->onClick.AddListener([this] { ClickPause(); });
  ShowPauseButton(false);
  onPauseButton_ = EventDispatcher::Listen(EventID::PauseButton,
                                           [this](const EventParam& p) { ShowPauseButton(p.Flag()); });
  // The ready countdown uses the same rule to decide whether to wait for the tutorial, so the
  // two never disagree (a wait with no tutorial would never start the fight).
  if (rectUI && TutorialDue() && !TutorialManager::Instance()) {
    rf::Object* holder = rectUI->CreateChild(TutorialManager::kObjectName);
    holder->AddComponent<TutorialManager>()->Init(rectUI);
  }
}

void MenuCantro::ShowPauseButton(bool show) {
  if (btnPause) btnPause->Owner()->SetActive(show && !BadLogic::bTutorial);
}

bool MenuCantro::PauseButtonShown() const { return btnPause && btnPause->Owner()->ActiveInHierarchy(); }

void MenuCantro::ClickPause() {
  if (!uiPause && rectUI) {
    if (rf::Object* panel = rf::Templates::Instantiate(kPausePath, rectUI))
      uiPause.Reset(panel->GetComponent<UIPause>());
  }
  if (UIPause* pause = uiPause.Get()) pause->Show();
}

}  // namespace game
