#pragma once
// A hero drawn on a menu as it fights: the fighter's own art (its proportions, colours, face
// and headgear) in a guard stance, on the UI canvas. One widget draws the whole figure, so it
// layers with the rest of the screen like any image. It breathes gently while shown; a
// portrait shows only the head, larger.
#include "engine/ui/Widget.h"
#include "game/data/Enums.h"

namespace rf {
class Object;
}

namespace game {

class HeroFigureView : public rf::Widget {
 public:
  // Canvas units per fighter unit (a fighter is about 3.6 units tall).
  float pixelsPerUnit = 60;
  bool portrait = false;  // only the head and its dressing
  bool breathe = true;

  // Shows hero `id`; None shows nothing.
  void SetHero(CharacterID id);
  CharacterID Hero() const { return hero_; }
  void Draw(rf::RenderDevice& device) const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  rf::Object* art_ = nullptr;
  CharacterID hero_ = CharacterID::None;
  float time_ = 0;
  float lift_ = 0;
  float footY_ = -3;
};

}  // namespace game
