#pragma once
// A defending part's side of a blow (on Defence and Semi parts): its defence, its hit level on
// the critical ladder and the critical feedback.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/fighter/FighterEnums.h"

namespace rf {
class ShapeRenderer;
}

namespace game {

class Fader;
class SpriteContainer;
class StatusDefence;

class CacheDefence : public rf::Component {
 public:
  // Nothing to do each frame.
  CacheDefence() { SetFrameCallsNeeded(false); }

  static constexpr int kMaxStrength = 3;
  static constexpr float kFadeDelay = 2.0f;     // game seconds before the overlay fades
  static constexpr float kFadeDuration = 0.5f;  // real seconds of the fade

  std::string NAME;
  float DEF = 0;
  int Strength = 0;  // hit level: 0 at start, at most 3, never lowered
  SpriteContainer* sprContainer = nullptr;
  rf::ShapeRenderer* sprs = nullptr;  // the critical overlay
  bool bMax = false;                  // level 3 reached
  std::array<bool, 2> bReplaced{};    // overlay art 1 / 2 assigned
  Fader* fader = nullptr;
  rf::Color colorSp{255, 255, 255, 255};
  bool bSex = false;
  StatusDefence* status = nullptr;

  // Climbs one rung (at most 3), mirrors it in `status` and returns the ladder's percentage
  // for `type` at the new level.
  float CRITICAL(CriticalType type);
  // Nothing at level 1; at 2 and 3 the overlay art, a sound, and a fade 2 s later; level 3
  // marks the part `bMax`.
  void ShowCRITICAL();

 protected:
  void Awake() override;
  void Start() override;

 private:
  rf::Routine FindSpriteContainer();
  rf::Routine FadeLater();
  rf::RoutineHandle fade_;
};

}  // namespace game
