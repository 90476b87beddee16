/*
 * Draws one of six small pictures from filled circles, polygons, rectangles and lines. Draw picks
 * the scale and the two colours, then hands over to one free function per glyph. Coordinates are
 * fractions of the square's side around its centre, with positive y towards the top of the
 * picture. Later shapes cover earlier ones, so the order of the calls inside a glyph is part of
 * its look.
 */
#include "game/shell/IconGlyph.h"

#include <algorithm>
#include <array>

#include "engine/render/RenderDevice.h"

namespace game {
namespace {

using rf::Vec2;

// Points given on a unit square (-0.5 .. 0.5) scaled to the widget's side `s`.
template <size_t N>
std::array<Vec2, N> Scaled(const std::array<Vec2, N>& unit, float s) {
  // Multiplies each point by the side: with s = 100, the point (-0.43, 0.04) becomes (-43, 4). The
  // point count is part of the type, so callers name it, as in Scaled<3>.
  std::array<Vec2, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = unit[i] * s;
  return out;
}

// Two circles form the lobes and a triangle the point. For s = 100 the circles sit at x = -20 and
// 20 with radius 24, so they overlap in the middle. The triangle's upper corners at x = -43 and 43
// lie close to the circles' outer edges, which keeps the outline smooth.
void Heart(rf::RenderDevice& d, float s, rf::Color c, rf::Color shade) {
  d.FillCircle(Vec2{-0.2f, 0.12f} * s, 0.24f * s, c);
  d.FillCircle(Vec2{0.2f, 0.12f} * s, 0.24f * s, c);
  auto tip = Scaled<3>({Vec2{-0.43f, 0.04f}, Vec2{0.43f, 0.04f}, Vec2{0, -0.42f}}, s);
  d.FillPolygon(tip, c);
  // A shine on the left lobe.
  d.FillCircle(Vec2{-0.24f, 0.2f} * s, 0.07f * s, rf::Color{255, 255, 255, 150});
  (void)shade;
}

void Shield(rf::RenderDevice& d, float s, rf::Color c, rf::Color shade) {
  auto outer = Scaled<6>({Vec2{-0.38f, 0.42f}, Vec2{0.38f, 0.42f}, Vec2{0.38f, 0.08f}, Vec2{0.2f, -0.26f},
                          Vec2{0, -0.45f}, Vec2{-0.2f, -0.26f}},
                         s);
  // Adds the left shoulder as the seventh point. The points run around the outline in order, and
  // moving one out of sequence would make the edges cross.
  std::array<Vec2, 7> body{
      outer[0], outer[1], outer[2], outer[3], outer[4], outer[5], Vec2{-0.38f, 0.08f} * s};
  d.FillPolygon(body, c);
  // The right half a shade darker and a boss in the middle: it reads as a shield, not a badge.
  auto half = Scaled<5>(
      {Vec2{0, 0.42f}, Vec2{0.38f, 0.42f}, Vec2{0.38f, 0.08f}, Vec2{0.2f, -0.26f}, Vec2{0, -0.45f}}, s);
  // Has to come after the body and before the boss. The default shade is translucent black, so the
  // main colour still shows through.
  d.FillPolygon(half, shade);
  d.FillCircle(Vec2{0, 0.06f} * s, 0.1f * s, c);
}

void Fist(rf::RenderDevice& d, float s, rf::Color c, rf::Color shade) {
  // Four knuckles over the back of the hand, the thumb across the front.
  d.FillRoundedRect({Vec2{0, -0.08f} * s, Vec2{0.66f, 0.5f} * s}, 0.12f * s, c);
  for (int i = 0; i < 4; ++i) {
    // Gives x = -0.24, -0.08, 0.08 and 0.24. The radius 0.095 is more than half the 0.16 spacing,
    // so neighbouring knuckles merge and need a line to part them.
    float x = -0.24f + 0.16f * static_cast<float>(i);
    d.FillCircle(Vec2{x, 0.2f} * s, 0.095f * s, c);
    // The line lies halfway to the previous knuckle, at -0.16, 0 and 0.16. The first knuckle has
    // no left neighbour and gets none.
    if (i > 0) d.DrawLine(Vec2{x - 0.08f, 0.24f} * s, Vec2{x - 0.08f, 0.06f} * s, 0.035f * s, shade);
  }
  d.FillCapsule(Vec2{-0.3f, -0.06f} * s, Vec2{0.08f, -0.06f} * s, 0.085f * s, c);
  d.DrawLine(Vec2{-0.3f, -0.16f} * s, Vec2{0.12f, -0.16f} * s, 0.035f * s, shade);
  // The wrist.
  d.FillRect({Vec2{0.02f, -0.4f} * s, Vec2{0.5f, 0.14f} * s}, c);
}

void Boot(rf::RenderDevice& d, float s, rf::Color c, rf::Color shade) {
  d.FillRoundedRect({Vec2{-0.08f, 0.12f} * s, Vec2{0.36f, 0.6f} * s}, 0.06f * s, c);
  d.FillRoundedRect({Vec2{0.06f, -0.26f} * s, Vec2{0.64f, 0.26f} * s}, 0.11f * s, c);
  // The sole goes over the foot in the shade colour, so it has to be drawn after it.
  d.FillRect({Vec2{0.06f, -0.37f} * s, Vec2{0.64f, 0.06f} * s}, shade);
  // Speed lines behind the heel.
  for (int i = 0; i < 3; ++i) {
    // The lines sit at y = 0.3, 0.1 and -0.1.
    float y = 0.3f - 0.2f * static_cast<float>(i);
    d.DrawLine(Vec2{-0.46f, y} * s, Vec2{-0.32f, y} * s, 0.05f * s, c);
  }
}

// One triangle pointing right. It has no details, so it takes no shade.
void Play(rf::RenderDevice& d, float s, rf::Color c) {
  auto tri = Scaled<3>({Vec2{-0.25f, 0.32f}, Vec2{-0.25f, -0.32f}, Vec2{0.33f, 0}}, s);
  d.FillPolygon(tri, c);
}

void Sword(rf::RenderDevice& d, float s, rf::Color c, rf::Color shade) {
  auto blade = Scaled<5>(
      {Vec2{-0.06f, -0.12f}, Vec2{0.06f, -0.12f}, Vec2{0.06f, 0.32f}, Vec2{0, 0.45f}, Vec2{-0.06f, 0.32f}},
      s);
  d.FillPolygon(blade, c);
  d.FillRect({Vec2{0, -0.14f} * s, Vec2{0.4f, 0.07f} * s}, shade);
  d.FillRect({Vec2{0, -0.3f} * s, Vec2{0.08f, 0.26f} * s}, c);
  // The pommel reaches down to -0.5, the lower edge of the square.
  d.FillCircle(Vec2{0, -0.44f} * s, 0.06f * s, c);
}

}  // namespace

void IconGlyph::Draw(rf::RenderDevice& device) const {
  // The shorter side sets the scale, so a 60 by 40 widget gets a glyph for a side of 40 and the
  // picture is never stretched.
  float s = std::min(size.x, size.y);
  rf::Color c = Tinted(color);
  rf::Color d = Tinted(shade);
  // There is no default case: a new Glyph value draws nothing until it gets a case here.
  switch (glyph) {
    case Glyph::Heart:
      return Heart(device, s, c, d);
    case Glyph::Shield:
      return Shield(device, s, c, d);
    case Glyph::Fist:
      return Fist(device, s, c, d);
    case Glyph::Boot:
      return Boot(device, s, c, d);
    case Glyph::Play:
      return Play(device, s, c);
    case Glyph::Sword:
      return Sword(device, s, c, d);
  }
}

}  // namespace game
