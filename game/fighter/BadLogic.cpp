/*
 * Records who holds the game paused, one bit per holder in `holders_`, and drives the time scale
 * from it. PAUSE stops time at the first hold, and UNPAUSE starts it again when the last one goes.
 * `bPause` mirrors the result, so these calls write the time scale only when the paused state
 * changes.
 */
#include "game/fighter/BadLogic.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {

// PausePanel has the value 0 and gives 1; Lesson has the value 4 and gives 16.
constexpr std::uint32_t Bit(PauseHolder holder) { return 1u << static_cast<unsigned>(holder); }

}  // namespace

const char* BadLogic::Name(PauseHolder holder) {
  switch (holder) {
    case PauseHolder::PausePanel:
      return "pause panel";
    case PauseHolder::Revival:
      return "revival offer";
    case PauseHolder::ResultPanel:
      return "result panel";
    case PauseHolder::Countdown:
      return "get-ready count";
    case PauseHolder::Lesson:
      return "lesson";
    case PauseHolder::VideoCard:
      return "video card";
  }
  return "?";
}

bool BadLogic::Holds(PauseHolder holder) { return (holders_ & Bit(holder)) != 0; }

void BadLogic::PAUSE(PauseHolder holder) {
  holders_ |= Bit(holder);
  if (bPause) return;
  bPause = true;
  rf::Time::SetTimeScale(0);
}

void BadLogic::UNPAUSE(PauseHolder holder) {
  if (!Holds(holder)) {
    // Harmless, but a sign that a holder lost track of its own pause.
    if (!(mismatchLogged_ & Bit(holder))) {
      mismatchLogged_ |= Bit(holder);
      rf::Log::Info(std::string("Pause: the ") + Name(holder) + " let go of a pause it did not hold");
    }
    return;
  }
  holders_ &= ~Bit(holder);
  // With Revival (2) and Lesson (16) both held the mask is 18; when Revival lets go, 16 remains
  // and time stays stopped.
  if (holders_ != 0 || !bPause) return;
  bPause = false;
  rf::Time::SetTimeScale(1);
}

void BadLogic::UNPAUSE_ALL() {
  holders_ = 0;
  if (!bPause) return;
  bPause = false;
  rf::Time::SetTimeScale(1);
}

void BadLogic::Reset() {
  bSurvival = bPause = bReady = bShield = bNext = bUpgrade = bToUpgrade = false;
  bTryLevel = bTryHero = bTutorial = bTutorialFight = bTutorialStars = bTutorialUpgrade = false;
  bWarmup = GameStared = bSurvivalReady = false;
  bShowSetting = true;
  holders_ = mismatchLogged_ = 0;
}

void PlayerLogic::Reset() { bAvailaible = bEndWeapon = bAutoGravity = false; }

}  // namespace game
