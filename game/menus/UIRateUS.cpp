/*
 * Runs a five-star rating prompt from opening to its own destruction. A star tap stores starRate,
 * and Confirm and Exit both end in Close. Close only marks the prompt as answered and makes it go
 * inactive; OnDisable then saves that it was answered and destroys the object. The closing_ flag
 * links the two steps, so it has to be set before the prompt is deactivated.
 */
#include "game/menus/UIRateUS.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/StarShape.h"
#include "game/data/GameData.h"
#include "game/menus/MenuArt.h"
#include "game/services/Links.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

void UIRateUS::Start() {
  // The lit looks are built active, so they are put out here to agree with a starRate of 0.
  for (rf::Object* lit : rectActive) lit->SetActive(false);
  Show();
}

void UIRateUS::Show() {
  UiSound::Play("UI_Popup_Open");
  if (animpop) animpop->show();
}

void UIRateUS::RateUS(int index) {
  // Lights every star up to the tapped one and darkens the rest, so a lower choice can replace a
  // higher one: index 2 lights the first three and gives starRate 3.
  for (size_t i = 0; i < rectActive.size(); ++i) rectActive[i]->SetActive(static_cast<int>(i) <= index);
  starRate = index + 1;
}

void UIRateUS::Confirm() {
  // With no star chosen nothing is sent, yet the prompt still closes as answered. Three stars send
  // "user_rate_3" only; four also open the store page.
  if (starRate > 0) {
    rf::Analytics::Send("user_rate_" + std::to_string(starRate));
    if (starRate > 3) rf::UrlOpener::Open(Links::Get().storeRate);
  }
  Close();
}

void UIRateUS::Exit() {
  UiSound::Play("UI_Back");
  Close();
}

void UIRateUS::JointUS() { rf::UrlOpener::Open(Links::Get().communityPost); }

void UIRateUS::Close() {
  // Further taps while the closing animation plays must not start it again.
  if (closing_) return;
  closing_ = true;
  if (animpop) {
    animpop->hide();  // the prompt goes inactive when it ends: OnDisable below
  } else {
    Owner()->SetActive(false);
  }
}

void UIRateUS::OnDisable() {
  if (!closing_) return;  // a parent hidden meanwhile is not an answer
  GameData::SetRateUSNow(true);
  rf::Object::Destroy(Owner());
}

void UIRateUS::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    root.SetName("UIRateUS");
    PopUpParts parts = ui::AddPopUp(root, {720, 420});
    auto* prompt = root.AddComponent<UIRateUS>();
    prompt->animpop = parts.anim;
    rf::Object* c = parts.content;
    rf::Label* title =
        ui::AddLabel(c, "Title", "ENJOYING THE FIGHTS?", {0, 150}, 44, ui::Palette::kGold, true, 680);
    title->outlineWidth = 3;
    ui::AddLabel(c, "Sub", "Tap a star to rate the game", {0, 95}, 26, ui::Palette::kTextDim, false, 640);
    for (int i = 0; i < 5; ++i) {
      // Centres run from -220 to 220 in steps of 110, which puts the third star at 0.
      float x = -220 + 110.0f * static_cast<float>(i);
      rf::Button* star = ui::AddButton(c, "btnStar" + std::to_string(i + 1), "", {x, 10}, {96, 96},
                                       rf::Color{0, 0, 0, 0}, [prompt, i] { prompt->RateUS(i); });
      auto unlit = menuart::AddStars(star->Owner(), "Unlit", {0, 0}, 1, 86, 0);
      menuart::SetStars(unlit, 0);
      rf::Object* lit = star->Owner()->CreateChild("rectActive");
      auto shine = menuart::AddStars(lit, "Lit", {0, 0}, 1, 86, 0);
      menuart::SetStars(shine, 1);
      // The position in rectActive must equal the i captured by the button, since RateUS compares
      // the two.
      prompt->rectActive.push_back(lit);
    }
    ui::AddPressButton(c, "btnRateLater", "LATER", {-150, -125}, {240, 72}, ui::Palette::kCalm,
                       [prompt] { prompt->Exit(); });
    ui::AddPressButton(c, "btnRateConfirm", "RATE", {150, -125}, {240, 72}, ui::Palette::kAction,
                       [prompt] { prompt->Confirm(); });
    ui::AddButton(c, "btnRateCommunity", "Join the community", {0, -185}, {300, 36}, ui::Palette::kPanel,
                  [prompt] { prompt->JointUS(); });
  });
}

}  // namespace game
