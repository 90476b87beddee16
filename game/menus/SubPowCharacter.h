#pragma once
// The hero card's skill: a round badge with the picture of the hero's finishing skill, and a
// speech bubble with the skill's name that a tap on the badge opens and a second tap closes.
// The bubble keeps its state while the carousel turns and names each hero's skill in turn; it
// closes when the home page is left.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Widget.h"
#include "game/data/Enums.h"

namespace rf {
class Label;
class Object;
}  // namespace rf

namespace game {

// The picture of hero `hero`'s finishing skill on a dark disc, `size` across.
class SkillBadge : public rf::Widget {
 public:
  SkillBadge() { raycastTarget = false; }
  void Draw(rf::RenderDevice& device) const override;

  CharacterID hero = CharacterID::C1;
};

class SubPowCharacter : public rf::Component {
 public:
  // The badge button "btnHeroSkill" at `at` under `parent`, and its bubble "SkillBubble" above.
  static SubPowCharacter* Build(rf::Object* parent, rf::Vec2 at);

  rf::Object* rectSub = nullptr;  // the bubble
  rf::Label* textSub = nullptr;   // the skill's name in it
  SkillBadge* badge = nullptr;
  bool bShow = false;

  // The hero whose skill the badge shows and the bubble names.
  void SetHero(CharacterID hero, const std::string& skillName);
  void SetSub(const std::string& s);
  // Opens the bubble when closed, closes it when open.
  void Show();
  void Hide();

 protected:
  void OnDisable() override;
};

}  // namespace game
