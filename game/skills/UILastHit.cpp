/*
 * Builds the finishing button and controls when it shows and what it does. Awake wires the press
 * to LastHit and hides the button; SetUp then moves it to an anchor and stores the action. After
 * that the caller drives Cooldown and ShowButton, and a press hides the button again.
 */
#include "game/skills/UILastHit.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/SettingData.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

constexpr float kButtonSize = 150;

void Build(rf::Object& root) {
  auto* overlay = root.AddComponent<UILastHit>();
  // Above the swing button, on the thumb's side away from the joystick.
  overlay->rectsPos[0] = root.CreateChild("rectPosRight");
  // The two anchors mirror each other around the centre, 470 to either side at the same height.
  overlay->rectsPos[0]->SetLocalPosition({470, -20});
  overlay->rectsPos[1] = root.CreateChild("rectPosLeft");
  overlay->rectsPos[1]->SetLocalPosition({-470, -20});

  rf::Object* button = root.CreateChild(UILastHit::kButtonName);
  rf::Image* face = ui::PutImage(button, {kButtonSize, kButtonSize}, ui::Palette::kAction);
  face->shape = rf::ImageShape::Ellipse;
  face->gradient = true;
  face->gradientBottom = rf::Color::Rgb(0x8a1f0c);
  face->borderWidth = 5;
  face->borderColor = ui::Palette::kGold;
  button->AddComponent<rf::Button>()->pressScale = 0.92f;
  // 14 smaller than the button, which leaves a rim of 7 all round and keeps the 5-wide border
  // visible.
  rf::Image* fill = ui::AddImage(button, "imgCooldown", {0, 0}, {kButtonSize - 14, kButtonSize - 14},
                                 rf::Color{255, 255, 255, 90});
  fill->shape = rf::ImageShape::Ellipse;
  fill->fillMethod = rf::FillMethod::Radial360;
  fill->raycastTarget = false;
  rf::Label* caption =
      ui::AddLabel(button, "Text", "FINISH", {0, 0}, 30, ui::Palette::kText, true, kButtonSize);
  caption->outlineWidth = 2;
  overlay->rectbtn = button;
  overlay->imgCooldown = fill;
}

}  // namespace

void UILastHit::Awake() {
  Cooldown(1);
  if (rectbtn) {
    // The listener goes through LastHit, which reads ac at press time, so the action may be set or
    // replaced after Awake.
    if (auto* button = rectbtn->GetComponent<rf::Button>())
      button->onClick.AddListener([this] { LastHit(); });
  }
  HideButtonLastHit();
}

void UILastHit::SetUp(std::function<void()> action) {
  rf::Object* anchor = rectsPos[SettingData::JoyLeft() ? 0 : 1];
  if (rectbtn && anchor) {
    // Joining the anchor and zeroing the local position puts the button on it; it then returns to
    // the overlay, keeping that place.
    rectbtn->SetParent(anchor, false);
    rectbtn->SetLocalPosition({0, 0});
    rectbtn->SetParent(Owner(), true);
  }
  ac = std::move(action);
}

void UILastHit::LastHit() {
  // Hidden before the action runs, so an action that calls ShowButton leaves the button visible.
  HideButtonLastHit();
  if (ac) ac();
}

void UILastHit::Cooldown(float fill) {
  if (imgCooldown) imgCooldown->fillAmount = fill;
}

void UILastHit::ShowButton() {
  if (!rectbtn) return;
  rectbtn->SetActive(true);
  rectbtn->SetAsLastSibling();
}

void UILastHit::HideButtonLastHit() {
  if (rectbtn) rectbtn->SetActive(false);
}

bool UILastHit::ButtonShown() const { return rectbtn && rectbtn->ActiveSelf(); }

void UILastHit::RegisterTemplate() {
  if (!rf::Templates::Exists(kTemplatePath)) rf::Templates::Register(kTemplatePath, Build);
}

}  // namespace game
