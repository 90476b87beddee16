/*
 * Fills the stamina label once from the manager's current text, then leaves later updates of label
 * and clock to two listeners that share one writing helper.
 */
#include "game/economy/StaminaUI.h"

#include <any>
#include <string>

#include "engine/ui/Label.h"
#include "game/economy/StaminaManager.h"

namespace game {
namespace {

void Write(rf::Label* label, const std::any& value) {
  if (!label) return;
  // The pointer form of any_cast gives null for another type instead of throwing, so such a value
  // leaves the label unchanged.
  if (const auto* text = std::any_cast<std::string>(&value)) label->text = *text;
}

}  // namespace

void StaminaUI::Start() {
  // Process-wide and made on first use: always there.
  StaminaManager* stamina = StaminaManager::Instance();
  if (textStamina) textStamina->text = stamina->Info();
  rf::Label* staminaLabel = textStamina;
  rf::Label* timeLabel = textTime;
  staminaText_ = stamina->Listen(0, [staminaLabel](const std::any& value) { Write(staminaLabel, value); });
  countdown_ = stamina->Listen(1, [timeLabel](const std::any& value) { Write(timeLabel, value); });
}

}  // namespace game
