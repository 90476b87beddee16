/*
 * Maps a difficulty mode to its profile and spin flag, and works out which mode the running battle
 * counts as.
 */
#include "game/ai/AIContainer.h"

#include "game/data/LevelData.h"
#include "game/fighter/BadLogic.h"

namespace game {

const AIContainer::Profile& AIContainer::ForMode(MODE mode) {
  switch (mode) {
    case MODE::Hard:
      return Hard;
    case MODE::SrazyHard:
      return SrazyHard;
    case MODE::Nightmare:
      return Nightmare;
    default:
      return Normal;
  }
}

bool AIContainer::Spins(MODE mode) {
  return mode == MODE::Hard || mode == MODE::SrazyHard || mode == MODE::Nightmare;
}

MODE AIContainer::BattleMode() {
  // The survival flag is tested first, so a level still set during a survival run has no effect.
  if (BadLogic::bSurvival) return MODE::Normal;
  if (BadLogic::bTryLevel) return LevelData::TryLevel().Mode;
  return LevelData::CurrentLevel ? LevelData::CurrentLevel->Mode : MODE::Normal;
}

}  // namespace game
