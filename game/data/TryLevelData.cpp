#include "game/data/TryLevelData.h"

#include "engine/core/Random.h"

namespace game {

int TryLevelData::RandomCharID(int indexCurrent) {
  // The draws come from the one seeded source, so a headless run repeats its opponents.
  int drawn = rf::Random::RangeInt(1, 16);
  while (drawn == indexCurrent) drawn = rf::Random::RangeInt(1, 16);
  return drawn;
}

}  // namespace game
