#pragma once
// The code-drawn pictures of the finishing skills: each look is drawn in its object's local
// units, pointing along local -y (down, the way most of them fall) unless noted, and animates
// with `age` (seconds of game time since it was shown), so slow motion slows it too.
#include "engine/render/Drawable.h"

namespace game {

enum class SkillLook {
  Axe,       // a spinning double-bit axe
  Laser,     // a drone at the top and a beam `length` long under it
  Fist,      // a giant fist punching along +x
  Shark,     // a shark leaping along +y with open jaws
  Bolt,      // a storm cloud `length` above and a zigzag bolt down to 0
  Bomb,      // a round bomb with a burning fuse
  GiftBomb,  // a striped box with a bow and a spring fuse
  Wave,      // rings of a shock wave rolling along +x
  Sword,     // a great sword, point first
  Spear,     // a winged spear, point first
  Shuriken,  // a spinning throwing star
  Arrow,     // a fletched arrow, point first
  Meteor,    // a burning rock with a tail
  Viper,     // a striking snake head with fangs
  Hammer,    // a war hammer, head first
  Trident,   // three prongs, point first
  Ghost,     // a wailing phantom with a trailing tail
  Blast,     // a hit flash: an expanding ring with rays (the skills' impact effect)
};

class SkillArt : public rf::Drawable {
 public:
  SkillArt();
  void Draw(rf::RenderDevice& device) const override;

  SkillLook look = SkillLook::Blast;
  rf::Color main = rf::Color::Rgb(0xffffff);
  rf::Color accent = rf::Color::Rgb(0xffc107);
  float size = 4;     // overall size in world units
  float length = 20;  // Laser, Bolt: the beam's length
  float spin = 0;     // degrees per second the picture turns (Axe, Shuriken)
  float age = 0;

  // Restarts the animation.
  void Play() { age = 0; }

  // Draws `look` at the device's current frame (a menu's badge draws it on the canvas too),
  // turned by `turn` degrees.
  static void DrawLook(rf::RenderDevice& device, SkillLook look, rf::Color main, rf::Color accent, float size,
                       float length, float turn, float age);

 protected:
  void Update() override;
};

}  // namespace game
