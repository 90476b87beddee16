#pragma once
// A hero's portrait drawn with code from the hero's own look: its head (skin, eyes, headgear
// and hair as the fighter wears them) over its shoulders in its shirt colour, on a round
// backdrop. Used for the enemies' status icons and anywhere a hero needs a face.
#include "engine/ui/Widget.h"
#include "game/fighter/FighterTemplates.h"

namespace game {

class HeroPortrait : public rf::Widget {
 public:
  HeroPortrait() { raycastTarget = false; }
  void Draw(rf::RenderDevice& device) const override;

  FighterLook look;
  bool zombie = false;
  rf::Color backdrop = rf::Color::Rgb(0x2a3550);

  // The look of that hero as its fighter template has it (an enemy's template when `enemy`,
  // its undead variant when `undead`).
  void SetHero(CharacterID id, bool enemy, bool undead = false);
};

}  // namespace game
