#include "game/battle/panels/UITryHero.h"

namespace game {

void UITryHero::Show() {}
void UITryHero::Later() {}
void UITryHero::Unlock() {}

}  // namespace game
