#pragma once
// An enemy's detour around the arena's hazard zones: when the enemy's probe meets a zone it
// waits a moment, then flies to a point on the arena's middle side of the zone, and back to
// where it started if the way to the player is still barred by a zone; its own steering is
// switched off until the line to the player is free. Added to every AI fighter when its
// steering starts.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Collider;
class Object;
}  // namespace rf

namespace game {

class Movement;
class TriggerObjectCache;

class TriggerObject : public rf::Component {
 public:
  // The probe every detouring fighter carries, and the tag of a zone's collider.
  static constexpr const char* kProbeTemplate = "TriggerObject";
  static constexpr const char* kZoneTag = "TriggerObject";
  static constexpr float kProbeRadius = 1.4f;
  static constexpr float kArrive = 0.5f;       // metres: a target reached
  static constexpr float kTimerShrink = 0.2f;  // each later detour starts this much sooner

  rf::Component* mono = nullptr;  // the steering it suspends
  Movement* movement = nullptr;   // the fighter's motor
  bool inTrapp = false;           // detouring (waiting included)
  rf::Vec2 target;
  float timer = 1;             // game seconds from meeting a zone to the detour's start
  rf::Ref<rf::Object> player;  // the player's fighter, once found
  int maskObject = 0;          // what the line to the player looks at
  rf::Vec2 posStart;
  std::array<float, 2> durationStep{1, 2};
  float timerStep = 0;
  bool bMoveContinue = false;  // on the way back

  void Setup(rf::Component* ai, Movement* mover);

  // The layer of zones: it meets nothing, so a zone pushes no one, yet it is solid for the
  // line to the player (casts pass triggers by). Cheap when already done.
  static void EnsureLayers();
  static int ZoneLayer();
  // Fills a probe: the marker of the circle around the fighter's root that meets zones. It
  // carries no collider: zones are looked up each frame (see TriggerObjectCache).
  static void BuildProbe(rf::Object& probe);
  // Registers the probe template.
  static void RegisterTemplate();
  // Makes `object` a hazard zone of `size` (box, centred): solid on the zone layer, tagged.
  static void MakeZone(rf::Object& object, rf::Vec2 size, float rangeAvoid = 8);

  // The detour phase, for tests and tools.
  enum class Phase { Idle, Waiting, Out, Back, Hold };
  Phase phase() const { return phase_; }

  // A zone met: the detour begins (ignored while one runs).
  void EnterZone(rf::Object* zone);
  void OnTriggerEnter(rf::Collider* other) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void StartDetour();
  void EndDetour();
  // Casts the line to the player; `hitAny` says whether it met anything at all.
  bool Blocked(bool* hitAny);
  bool Finished() const;  // the fighter is out of the fight
  // Zones the probe has just come to touch.
  void LookForZones();

  Phase phase_ = Phase::Idle;
  float wait_ = 0;
  std::string lastCast_;
  std::vector<const TriggerObjectCache*> inside_;
};

}  // namespace game
