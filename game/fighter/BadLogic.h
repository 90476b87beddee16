#pragma once
// Flags of the running game that many screens and the fight share; they live for the process
// and pass from one scene to the next.
#include "engine/core/ProcessReset.h"

namespace game {

struct BadLogic {
  static inline bool bSurvival = false;
  static inline bool bPause = false;
  static inline bool bReady = false;
  static inline bool bShield = false;
  static inline bool bNext = false;
  static inline bool bUpgrade = false;
  static inline bool bToUpgrade = false;
  static inline bool bTryLevel = false;
  static inline bool bTryHero = false;
  static inline bool bTutorial = false;
  static inline bool bTutorialFight = false;
  static inline bool bTutorialStars = false;
  static inline bool bTutorialUpgrade = false;
  static inline bool bWarmup = false;
  static inline bool bShowSetting = true;
  static inline bool GameStared = false;
  static inline bool bSurvivalReady = false;

  // Stops game time (time scale 0) if not already paused.
  static void PAUSE();
  // Resumes game time at scale 1 if paused.
  static void UNPAUSE();
  // Values of a new process (tests).
  static void Reset();
};

inline const rf::ProcessReset resetBadLogic{&BadLogic::Reset};

// Fight flags of the player's side, all false at start.
struct PlayerLogic {
  static inline bool bAvailaible = false;
  static inline bool bEndWeapon = false;
  static inline bool bAutoGravity = false;

  static void Reset();
};

inline const rf::ProcessReset resetPlayerLogic{&PlayerLogic::Reset};

}  // namespace game
