#pragma once
// The autoplay bot (--autoplay): plays a battle as a decent new player would. It steers the
// player's fighter through the virtual joystick axes toward the current enemy (or the tutorial's
// target marker), swings when close, presses the item buttons when a capsule would help and goes
// for the capsules that fall near it, and taps through the ready screen, the tutorial pages, the
// revival offer and the result panels by their buttons' names. Every press is a tap at the
// button's centre, routed as a finger's would be.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/AutoPlayLookups.h"
#include "game/battle/BotPilot.h"

namespace rf {
class Button;
class Object;
}  // namespace rf

namespace game {

class CacheObject;
class TemScript;

class AutoPlay : public rf::Component {
 public:
  // A button is tapped once it has been on screen this long (real seconds): panels get to show.
  static constexpr float kReadSeconds = 0.8f;
  static constexpr float kSwingRange = 4.5f;
  static constexpr const char* kSwingButton = "btnSwing";
  // The bot's fingers: pointer ids no real touch uses.
  static constexpr int kTapFinger = 97;
  static constexpr int kSwingFinger = 98;
  static constexpr int kItemFinger = 96;
  // It goes for capsules this close (metres).
  static constexpr float kFetchRange = 9;

  // Buttons the bot taps, best first. Names ending in '*' match any name with that prefix.
  // The tutorial's pages, the revival offer's video, the win panel's next, the lose panel's way
  // home, the hero trial's later.
  std::vector<std::string> taps = {"btnStep*", "btnTapContinue", "btnVideo",
                                   "btnNext",  "btnToMenu",      "btnLater"};
  // Result panels are looked at a little longer before leaving them: their stars and numbers land.
  std::map<std::string, float> readSecondsOf = {{"btnNext", 2.5f}, {"btnToMenu", 2.5f}};
  // Tapped only after the tutorial made no progress for this long.
  float skipTutorialAfter = 25;
  // The enemy to steer at once the fight is on, seen from the player's fighter (null when it is
  // out). The scene that builds the bot sets it: the campaign's current enemy, survival's nearest.
  std::function<rf::Object*(rf::Object* player)> fightTarget;
  // The scene's own helpers for its other screens (survival's entry and result screens), added
  // after the bot's finishing-button helper when the bot wakes.
  std::function<void(rf::Object& owner)> addSceneHelpers;

  // What the bot steers at now, if anything: the current enemy once the fight is on, else the
  // tutorial's target marker.
  rf::Object* SteeringTarget() const;
  rf::Object* Player() const;
  // The joystick deflection toward `to` from `from`: full tilt, a little lift so the fighter
  // flies at head height rather than along the floor.
  static rf::Vec2 SteerToward(rf::Vec2 from, rf::Vec2 to);

 protected:
  // Brings the bot's helpers: the finishing button's, then the scene's own.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void TapButtons();
  std::vector<rf::Vec2> HazardPositions(double now);
  // Looks for hazards and capsules again, once a second or so.
  void LookAround(double now);
  // A capsule lying or falling near the fighter that it should go for, or null.
  rf::Object* CapsuleToFetch(rf::Vec2 from);
  // What it sees for the item buttons; taps the one the pilot asks for.
  void UseItems(double now, rf::Object* player, rf::Object* enemy, float distance);
  BotPilot pilot_;
  bool pilotReady_ = false;
  bool videosPay_ = true;
  double nextHazardLook_ = -1;
  std::vector<rf::Ref<CacheObject>> hazards_;
  std::vector<rf::Ref<TemScript>> capsules_;
  // Queues a tap at the button's centre for the next frame, when the button is interactable and
  // nothing covers that point; false otherwise.
  static bool Tap(rf::Button* button, int finger);
  bool Matches(const std::string& name, const std::string& pattern) const;
  std::map<const rf::Button*, double> seenSince_;
  uint64_t seenTaken_ = ~uint64_t{0};  // the lookups' ButtonsTaken when seenSince_ was made
  double lastTap_ = -10;
  double lastProgress_ = 0;
  mutable AutoPlayLookups lookups_;
};

}  // namespace game
