/*
 * Hands each pack its amount and price by index when the component awakes, and hides packs that
 * lack either.
 */
#include "game/economy/StaminaEditor.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/economy/Stamina.h"

namespace game {

void StaminaEditor::Awake() {
  size_t count = Staminas.size();
  if (statminaValues.size() != count || prices.size() != count) {
    rf::Log::Error("StaminaEditor: " + std::to_string(count) + " packs, " +
                   std::to_string(statminaValues.size()) + " amounts and " + std::to_string(prices.size()) +
                   " prices; only complete packs are offered");
  }
  for (size_t i = 0; i < count; ++i) {
    if (!Staminas[i]) continue;
    // With three packs, three amounts and two prices, the third pack is hidden and the other two
    // still work. Surplus amounts or prices are ignored.
    if (i >= statminaValues.size() || i >= prices.size()) {
      Staminas[i]->Owner()->SetActive(false);
      continue;
    }
    Staminas[i]->Setup(statminaValues[i], prices[i], static_cast<int>(i));
  }
}

}  // namespace game
