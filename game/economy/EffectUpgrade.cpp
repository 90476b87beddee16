/*
 * Hands one text to the floating slots, passing over null entries.
 */
#include "game/economy/EffectUpgrade.h"

#include "game/economy/TextUpgrade.h"

namespace game {

void EffectUpgrade::Play(const std::string& text) {
  bool played = false;
  for (TextUpgrade* slot : texts) {
    if (!slot || !slot->bIdle) continue;
    slot->Play(text);
    played = true;
  }
  // Without a first slot to restart, the text is dropped.
  if (played || texts.empty() || !texts.front()) return;
  texts.front()->MakeIdle();
  texts.front()->Play(text);
}

}  // namespace game
