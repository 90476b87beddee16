#include "game/economy/StaminaUI.h"

#include <any>
#include <string>

#include "engine/ui/Label.h"
#include "game/economy/StaminaManager.h"

namespace game {
namespace {

void Write(rf::Label* label, const std::any& value) {
  if (!label) return;
  if (const auto* text = std::any_cast<std::string>(&value)) label->text = *text;
}

}  // namespace

void StaminaUI::Start() {
  StaminaManager* stamina = StaminaManager::Instance();
  if (!stamina) return;
  if (textStamina) textStamina->text = stamina->Info();
  rf::Label* staminaLabel = textStamina;
  rf::Label* timeLabel = textTime;
  stamina->Register(0, [staminaLabel](const std::any& value) { Write(staminaLabel, value); });
  stamina->Register(1, [timeLabel](const std::any& value) { Write(timeLabel, value); });
  registered_ = true;
}

void StaminaUI::OnDestroy() {
  if (registered_ && StaminaManager::HasInstance()) StaminaManager::Instance()->Remove();
}

}  // namespace game
