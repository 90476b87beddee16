#include "game/battle/panels/UIEnemyStatus.h"

#include "game/economy/CharacterUI.h"

namespace game {

void UIEnemyStatus::Setup(const CharacterUI&) { Active(); }
void UIEnemyStatus::Active() {}
void UIEnemyStatus::Current() {}
void UIEnemyStatus::Disable() {}

}  // namespace game
