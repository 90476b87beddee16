#pragma once
// The practice arena: a walled ground with the player's fighter on the left and standing
// enemy dummies on the right, the battle camera, the effect and item services, and the HUD
// (health bars, the on-screen joystick on the side the "JoyLeft" setting picks, the swing
// button and buttons to try each item). The development scene "Practice" (build index 20) is
// this arena; tests and benchmarks build it directly, with more dummies if they like.
//   ragfight --scene Practice --hero C5
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/shell/EventDispatcher.h"

namespace rf {
class Image;
class Label;
class Object;
class Scene;
}  // namespace rf

namespace game {

class PropertisContact;

struct ArenaOptions {
  CharacterID hero = CharacterID::C5;
  CharacterID enemy = CharacterID::C12;
  int enemies = 1;      // dummies standing side by side
  bool hud = true;      // the UI canvas; tests of the fight alone may leave it out
  bool respawn = true;  // a dead dummy (or hero) is replaced 3 s of real time later
  float playerX = -7;
  // Where each enemy stands (world x); when given, it replaces the row of `enemies` and may be
  // empty (the hero alone).
  std::optional<std::vector<float>> enemyX;
};

class PracticeArena : public rf::Component {
 public:
  static constexpr const char* kSceneName = "Practice";
  static constexpr int kBuildIndex = 20;
  static constexpr float kFloorTop = -6;   // world y of the ground's surface
  static constexpr float kHalfWidth = 17;  // inner half width between the walls
  static constexpr float kCeiling = 13;
  static constexpr float kRespawnSeconds = 3;  // real time

  // Registers the scene "Practice".
  static void Register();
  // The hero of the scene: --hero when it names one, else the profile's current hero.
  static CharacterID LaunchHero();
  // Fills `scene` with the arena; the returned director holds the fighters.
  static PracticeArena* Build(rf::Scene& scene, const ArenaOptions& options);
  // The plain arena: a dusk backdrop, the ground, the walls and the ceiling.
  static void BuildFrame(rf::Scene& scene);
  // A fighter from its template standing on the ground at x, `scale` times its size.
  static rf::Object* SpawnFighter(rf::Scene& scene, const std::string& path, float x, float scale = 1);

  ArenaOptions options;
  rf::Ref<rf::Object> player;
  std::vector<rf::Ref<rf::Object>> enemies;
  int kills = 0;

  // The dummy nearest to the player that still fights; null when none.
  rf::Object* CurrentEnemy() const;

  // HUD pieces (null without a HUD).
  rf::Image* enemyFill = nullptr;
  rf::Label* enemyLabel = nullptr;
  rf::Label* enemyRatio = nullptr;
  rf::Object* swingButton = nullptr;
  rf::Object* joyLeft = nullptr;

 protected:
  void Update() override;

 private:
  void BuildHud(rf::Scene& scene);
  void PlaceButtons();
  rf::Routine Respawn(int slot);
  rf::Routine RespawnPlayer();
  bool playerRespawning_ = false;
  std::vector<float> spawnX_;
  // Per dummy, whether its death was counted; one flag each from the start (a set would make a
  // node at every knock-out).
  std::vector<bool> counted_;
  rf::Connection onSetting_;

 private:
  rf::Ref<PropertisContact> contact_;  // the scene's item switchboard
};

}  // namespace game
