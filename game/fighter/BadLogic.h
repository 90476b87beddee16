#pragma once
// Flags of the running game that many screens and the fight share; they live for the process
// and pass from one scene to the next.
#include <cstdint>

#include "engine/core/ProcessReset.h"

namespace game {

// Who holds the fight still. Each holds the pause on its own: the game stands still while any of
// them holds it, so one letting go never lets the fight run under another.
enum class PauseHolder : std::uint8_t {
  PausePanel,   // the pause panel
  Revival,      // a revival offer
  ResultPanel,  // a battle's end panels (win, lose, hero trial, survival result)
  Countdown,    // the get-ready count after an item video
  Lesson,       // the finishing-move lesson
  VideoCard,    // the sponsor card in a window
};
inline constexpr int kPauseHolderCount = 6;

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

  // `holder` holds the game still: time scale 0 and `bPause` set. Holding twice is one hold.
  static void PAUSE(PauseHolder holder);
  // `holder` lets go; when nobody holds the game any more, time scale back to 1 and `bPause`
  // cleared. Letting go of a hold never taken changes nothing (logged once per holder).
  static void UNPAUSE(PauseHolder holder);
  // Every hold goes at once: a scene that starts afresh (the loading scene, the menus, a
  // battle started again) runs whatever the old scene held.
  static void UNPAUSE_ALL();
  static bool Holds(PauseHolder holder);
  static const char* Name(PauseHolder holder);
  // Values of a new process (tests).
  static void Reset();

 private:
  static inline std::uint32_t holders_ = 0;
  static inline std::uint32_t mismatchLogged_ = 0;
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
