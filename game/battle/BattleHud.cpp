/*
 * Builds the battle's HUD and camera from engine objects and wires the pieces together.
 * AddFighterControls makes the player's health bar, both joysticks and the swing button, hands
 * their images, labels and objects to the components that use them, and returns what the caller
 * may need later. PlaceSwingButton reads the joystick side setting on each call, so it can be
 * called again after that setting changes.
 */
#include "game/battle/BattleHud.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleStateTrace.h"
#include "game/battle/CameraControl.h"
#include "game/data/SettingData.h"
#include "game/fighter/ButtonSkill.h"
#include "game/fighter/JoystickSetting.h"
#include "game/fighter/PlayerManager.h"
#include "game/shell/UiKit.h"
#include "game/weapons/PlayerButtonConnect.h"

namespace game {

rf::Object* BattleHud::AddHealthBar(rf::Object* hud, const std::string& name, rf::Vec2 at, rf::Color fill,
                                    const std::string& title, HealthBarParts* parts) {
  rf::Object* group = hud->CreateChild(name);
  group->SetLocalPosition(at);
  ui::AddImage(group, "Back", {0, 0}, {380, 30}, rf::Color{0, 0, 0, 150}, 8)->raycastTarget = false;
  rf::Image* flash = ui::AddImage(group, "Flash", {0, 0}, {370, 22}, rf::Color{255, 255, 255, 200}, 6);
  flash->raycastTarget = false;
  // The flash starts hidden, and whoever receives it through `parts` decides when to show it.
  flash->SetEnabled(false);
  rf::Image* bar = ui::AddImage(group, "Fill", {0, 0}, {370, 22}, fill, 6);
  bar->raycastTarget = false;
  bar->gradient = true;
  // Mixes the fill 40% of the way to black for the lower edge: a green channel of 175 becomes 105.
  bar->gradientBottom = rf::Color::Lerp(fill, rf::Color{0, 0, 0, 255}, 0.4f);
  rf::Label* text = ui::AddLabel(group, "Health", title, {-95, 34}, 26, ui::Palette::kText, true, 180);
  text->alignment = rf::TextAlign::Left;
  rf::Label* ratio = ui::AddLabel(group, "Ratio", "100%", {140, 34}, 24, ui::Palette::kGold, true, 100);
  // `parts` may be null when the caller wants only the group. Otherwise the order here must match
  // the order of the struct's fields.
  if (parts) *parts = {bar, flash, text, ratio};
  return group;
}

rf::Object* BattleHud::AddJoystick(rf::Object* hud, const std::string& name, rf::Vec2 at) {
  rf::Object* o = hud->CreateChild(name);
  o->SetLocalPosition(at);
  o->AddComponent<rf::Joystick>();
  return o;
}

FighterControls BattleHud::AddFighterControls(rf::Object* hud) {
  FighterControls controls;
  // Every HUD element keeps to its side or corner of the screen, whatever its shape.
  if (!hud->GetComponent<rf::PinChildren>()) hud->AddComponent<rf::PinChildren>();
  // AddHealthBar fills this in, and the manager below gets the pieces from it.
  HealthBarParts bar;
  rf::Object* group = AddHealthBar(hud, "PlayerHealth", {-420, 300}, rf::Color::Rgb(0x4caf50), "HP", &bar);
  auto* manager = group->AddComponent<PlayerManager>();
  manager->imgFillbar = bar.fill;
  manager->imgFillEffect = bar.flash;
  manager->textHealth = bar.text;
  manager->textRatioHealth = bar.ratio;

  controls.joyLeft = AddJoystick(hud, "JoystickLeft", {-450, -190});
  controls.joyRight = AddJoystick(hud, "JoystickRight", {450, -190});
  auto* side = hud->AddComponent<JoystickSetting>();
  side->joyLeft = controls.joyLeft;
  side->joyRight = controls.joyRight;

  controls.swingButton = hud->CreateChild("SwingButton");
  rf::Image* ring =
      ui::AddImage(controls.swingButton, "Ready", {0, 0}, {150, 150}, rf::Color::Rgb(0xf2c14e, 220));
  ring->shape = rf::ImageShape::Ellipse;
  ring->raycastTarget = false;
  // Created before the button because the click handler captures this pointer. It sits on the HUD
  // object, above the button in the hierarchy.
  auto* connect = hud->AddComponent<PlayerButtonConnect>();
  rf::Button* swing = ui::AddButton(controls.swingButton, "btnSwing", "Swing", {0, 0}, {128, 128},
                                    ui::Palette::kAction, [connect] { connect->ClickAttackWeapon(); });
  rf::Image* cooldown = ui::AddImage(swing->Owner(), "Cooldown", {0, 0}, {128, 128}, rf::Color{0, 0, 0, 140});
  cooldown->shape = rf::ImageShape::Ellipse;
  cooldown->fillMethod = rf::FillMethod::Radial360;
  cooldown->fillAmount = 0;
  // The cooldown lies right over the button's centre, so it must not be a touch target, or it
  // could take the presses meant for the button.
  cooldown->raycastTarget = false;
  auto* skill = swing->Owner()->AddComponent<ButtonSkill>();
  // The gold ring behind the button serves as the skill's active marker, so it is handed over as
  // an object and not as an image.
  skill->active = ring->Owner();
  connect->btnSkill = skill;
  connect->imgFill = cooldown;
  controls.connect = connect;
  PlaceSwingButton(controls.swingButton);
  return controls;
}

void BattleHud::PlaceSwingButton(rf::Object* swingButton) {
  if (!swingButton) return;
  // With JoyLeft true the button goes to the right at x 470, otherwise to the left at x -470, at
  // the same height.
  rf::Vec2 at{SettingData::JoyLeft() ? 470.0f : -470.0f, -200};
  swingButton->SetLocalPosition(at);
  // Once pinned to a corner, the pin decides: it moves to the other corner.
  if (auto* pin = swingButton->GetComponent<rf::Anchor>()) pin->PinAt(at);
}

rf::Camera* BattleHud::AddCamera(rf::Scene& scene, float halfWidth, float ceiling) {
  rf::Object* camera = scene.CreateObject("Main Camera");
  auto* cam = camera->AddComponent<rf::Camera>();
  cam->orthographicSize = kCameraSize;
  cam->backgroundColor = rf::Color::Rgb(0x2b3a5c);
  camera->SetPosition({0, -2});
  auto* control = camera->AddComponent<CameraControl>();
  // The camera and its control get the same size, so the two start out in agreement.
  control->sizeOr = kCameraSize;
  // The sideways limit lies 2 beyond the given half width, so 20 becomes 22, while the ceiling is
  // passed on unchanged.
  control->xWidthLimit = halfWidth + 2;
  control->yHeightLimit = ceiling;
  camera->AddComponent<BattleStateTrace>();
  return cam;
}

}  // namespace game
