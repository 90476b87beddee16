#include "game/shell/Rotater.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void Rotater::Update() {
  // Kept within one turn so a spinner left running for hours keeps its float precision.
  float angle = std::fmod(Owner()->LocalRotation() + fSpeed * rf::Time::DeltaTime(), 360.0f);
  Owner()->SetLocalRotation(angle);
}

}  // namespace game
