#include "game/battle/panels/UIPause.h"

namespace game {

void UIPause::Show() {}
void UIPause::Hide() {}

}  // namespace game
