#pragma once
// Stored state of survival mode: whether it is open, the records, today's entries and the
// prices of a run started at the recorded high turn.
#include "engine/core/ProcessReset.h"

namespace game {

class SurvivalData {
 public:
  // The next survival run starts at the recorded high turn (run time only).
  static inline bool bSkip = false;

  // Open when "ModeUnlocked_Survival" is set, or once map1 reached level 15 in Normal.
  static bool ModeUnlocked();
  static void SetModeUnlocked(bool value);
  // Longest run, in seconds of the battle clock.
  static float TimeHigh();
  static void SetTimeHigh(float value);
  // Highest turn reached, 0-based.
  static int TurnHigh();
  static void SetTurnHigh(int value);
  // Free entries left today.
  static int CountPlay();
  static void SetCountPlay(int value);
  // Membership entries left today.
  static int CountPlayVip();
  static void SetCountPlayVip(int value);
  // Tickets bought with gems; kept across days and spent first ("SurvivalDataCountVolyCC").
  static int CountStatic();
  static void SetCountStatic(int value);
  // Gem price of starting a run at the recorded high turn.
  static int GemSkip();
  static void SetGemSkip(int value);
  // Gold paid for the last run.
  static int CoinLateTurn();
  static void SetCoinLateTurn(int value);
  // Today's entries for the current membership rank: 3 free, the rest of the rank's maximum
  // as membership entries.
  static void UpgradeVip();
};

inline const rf::ProcessReset resetSurvivalData{[] { SurvivalData::bSkip = false; }};

}  // namespace game
