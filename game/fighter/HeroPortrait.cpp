/*
 * Paints a fighter's face from plain shapes, with every measure a fraction of the widget's shorter
 * side, so the portrait scales with its size. SetHero copies the look and the zombie flag out of a
 * fighter template, and Draw reads only those copies and the backdrop. Draw works back to front:
 * backdrop, shoulders, neck, the gear that belongs behind the head, the face, then the gear worn
 * over it. Later shapes cover earlier ones, so the order of the calls is part of the picture.
 */
#include "game/fighter/HeroPortrait.h"

#include <algorithm>
#include <array>

#include "engine/render/ColorOps.h"
#include "engine/render/RenderDevice.h"

namespace game {
namespace {

using rf::Vec2;

// Blends toward black but keeps the alpha of `c`, so a translucent colour stays just as
// translucent; 0.15 leaves 85 % of each channel.
rf::Color Darker(rf::Color c, float by) { return rf::Color::Lerp(c, rf::Color{0, 0, 0, c.a}, by); }

}  // namespace

// `undead` counts only together with `enemy`; the hero template path ignores it. The backdrop is
// left as it was.
void HeroPortrait::SetHero(CharacterID id, bool enemy, bool undead) {
  const FighterSpec& spec = FighterTemplates::Spec(enemy ? FighterTemplates::EnemyTemplatePath(id, undead)
                                                         : FighterTemplates::HeroTemplatePath(id));
  look = spec.look;
  zombie = spec.zombie;
}

void HeroPortrait::Draw(rf::RenderDevice& d) const {
  // The shorter side keeps the portrait round in an oblong widget: at 80 x 60, R is 30 and the
  // head's radius r is 12.6. Positions are relative to the centre, with y pointing up.
  const float s = std::min(size.x, size.y);
  auto tint = [this](rf::Color c) { return Tinted(c); };
  const float R = s / 2;
  d.FillCircle({0, 0}, R, tint(backdrop));
  // Shoulders in the shirt colour, cut by the round frame's lower half.
  d.FillEllipse({0, -R * 0.95f}, {R * 0.82f, R * 0.55f}, tint(look.primary));
  d.FillRect({{0, -R * 0.48f}, {R * 0.3f, R * 0.22f}}, tint(look.skin));  // the neck
  const float r = R * 0.42f;                                              // the head
  const Vec2 c{0, R * 0.05f};
  const std::string& gear = look.headgear;
  rf::Color hair = tint(look.hair);
  rf::Color accent = tint(look.accent);
  // Hood, long hair and ponytail come before the face, which then covers their middle and leaves
  // only a rim or the sides showing.
  if (gear == "hood") d.FillCircle(c + Vec2{0, r * 0.08f}, r * 1.38f, tint(Darker(look.primary, 0.15f)));
  if (gear == "long") d.FillRoundedRect({c + Vec2{0, -r * 0.45f}, {r * 2.44f, r * 2.4f}}, r * 0.9f, hair);
  if (gear == "ponytail")
    d.FillCapsule(c + Vec2{r * 1.05f, 0}, c + Vec2{r * 1.1f, -r * 1.1f}, r * 0.3f, hair);
  // A zombie changes the face and the eyes only; the neck keeps the look's skin colour.
  d.FillCircle(c, r, tint(zombie ? rf::Color::Rgb(0x8fae7a) : look.skin));
  // Drawn before the eyes, which sit at the same height and would otherwise be hidden.
  if (gear == "mask")
    d.FillRect({c + Vec2{0, -r * 0.08f}, {r * 2.04f, r * 0.42f}}, tint(Darker(look.primary, 0.35f)));
  rf::Color eye = tint(zombie ? rf::Color::Rgb(0xd21f1f) : rf::Color::Rgb(0x17181c));
  for (float x : {-0.36f, 0.36f}) d.FillCircle(c + Vec2{r * x, -r * 0.08f}, r * 0.13f, eye);
  // Gear worn over the face. "hood" and "mask" match no branch here, while "ponytail" and "long"
  // come round a second time for the hair on top of the head.
  if (gear == "band") {
    d.FillRect({c + Vec2{0, r * 0.36f}, {r * 2.06f, r * 0.3f}}, accent);
    d.FillRect({c + Vec2{r * 1.2f, r * 0.2f}, {r * 0.7f, r * 0.16f}}, accent);
  } else if (gear == "helmet") {
    d.FillRoundedRect({c + Vec2{0, r * 0.5f}, {r * 2.24f, r * 1.1f}}, r * 0.55f, accent);
    d.FillRect({c + Vec2{0, r * 1.1f}, {r * 0.22f, r * 0.8f}}, tint(Darker(look.accent, 0.3f)));
  } else if (gear == "cap") {
    d.FillRoundedRect({c + Vec2{0, r * 0.55f}, {r * 2.08f, r * 0.95f}}, r * 0.45f, accent);
    d.FillRect({c + Vec2{r * 0.6f, r * 0.12f}, {r * 1.4f, r * 0.18f}}, tint(Darker(look.accent, 0.25f)));
  } else if (gear == "mohawk") {
    std::array<Vec2, 4> crest{c + Vec2{-r * 0.18f, r * 0.7f}, c + Vec2{r * 0.18f, r * 0.7f},
                              c + Vec2{r * 0.1f, r * 1.5f}, c + Vec2{-r * 0.1f, r * 1.5f}};
    d.FillPolygon(crest, hair);
  } else if (gear == "spiky") {
    // Spike centres fall at -0.75r, -0.25r, 0.25r and 0.75r; each is 0.56r wide, so neighbours
    // overlap slightly. The hair band drawn afterwards hides their bases.
    for (int i = 0; i < 4; ++i) {
      float x = -r * 0.75f + r * 0.5f * static_cast<float>(i);
      std::array<Vec2, 3> spike{c + Vec2{x - r * 0.28f, r * 0.55f}, c + Vec2{x + r * 0.28f, r * 0.55f},
                                c + Vec2{x + r * 0.05f, r * 1.35f}};
      d.FillPolygon(spike, hair);
    }
    d.FillRoundedRect({c + Vec2{0, r * 0.62f}, {r * 2.04f, r * 0.7f}}, r * 0.35f, hair);
  } else if (gear == "horns") {
    for (float x : {-1.0f, 1.0f}) {
      std::array<Vec2, 3> horn{c + Vec2{x * r * 0.45f, r * 0.7f}, c + Vec2{x * r * 0.85f, r * 0.45f},
                               c + Vec2{x * r * 1.15f, r * 1.45f}};
      d.FillPolygon(horn, accent);
    }
  } else if (gear == "crown") {
    d.FillRect({c + Vec2{0, r * 0.9f}, {r * 1.8f, r * 0.32f}}, accent);
    // Points stand at -0.42r, 0 and 0.42r, their bases at 1.04r just inside the band, whose top
    // edge is at 1.06r.
    for (int i = 0; i < 3; ++i) {
      float x = -r * 0.42f + r * 0.42f * static_cast<float>(i);
      std::array<Vec2, 3> point{c + Vec2{x - r * 0.2f, r * 1.04f}, c + Vec2{x + r * 0.2f, r * 1.04f},
                                c + Vec2{x, r * 1.5f}};
      d.FillPolygon(point, accent);
    }
  } else if (gear == "bun" || gear == "ponytail" || gear == "long" || gear == "beard") {
    d.FillRoundedRect({c + Vec2{0, r * 0.62f}, {r * 2.06f, r * 0.8f}}, r * 0.4f, hair);
    if (gear == "bun") d.FillCircle(c + Vec2{0, r * 1.25f}, r * 0.4f, hair);
    if (gear == "beard") {
      std::array<Vec2, 4> beard{c + Vec2{-r * 0.8f, -r * 0.35f}, c + Vec2{r * 0.8f, -r * 0.35f},
                                c + Vec2{r * 0.35f, -r * 1.1f}, c + Vec2{-r * 0.35f, -r * 1.1f}};
      d.FillPolygon(beard, hair);
    }
  }
}

}  // namespace game
