#pragma once
// HUD pieces every fight shares: health bars, the two on-screen joysticks (the "JoyLeft"
// setting picks the one shown), the swing button with its cooldown ring, and the battle camera.
#include <string>

#include "engine/core/Math.h"

namespace rf {
class Camera;
class Image;
class Label;
class Object;
class Scene;
}  // namespace rf

namespace game {

class PlayerButtonConnect;

struct HealthBarParts {
  rf::Image* fill = nullptr;
  rf::Image* flash = nullptr;  // hidden until a hit
  rf::Label* text = nullptr;
  rf::Label* ratio = nullptr;
};

struct FighterControls {
  rf::Object* joyLeft = nullptr;
  rf::Object* joyRight = nullptr;
  rf::Object* swingButton = nullptr;
  PlayerButtonConnect* connect = nullptr;
};

class BattleHud {
 public:
  static constexpr float kCameraSize = 7.5f;

  // A titled bar at `at` on the HUD.
  static rf::Object* AddHealthBar(rf::Object* hud, const std::string& name, rf::Vec2 at, rf::Color fill,
                                  const std::string& title, HealthBarParts* parts);
  static rf::Object* AddJoystick(rf::Object* hud, const std::string& name, rf::Vec2 at);
  // The player's health bar (top left), both joysticks and the swing button.
  static FighterControls AddFighterControls(rf::Object* hud);
  // The swing button sits on the side away from the stick.
  static void PlaceSwingButton(rf::Object* swingButton);
  // The camera that frames the fight inside walls at ±halfWidth and under `ceiling`.
  static rf::Camera* AddCamera(rf::Scene& scene, float halfWidth, float ceiling);
};

}  // namespace game
