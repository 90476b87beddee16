/*
 * Paints the looks of the finishing skills from discs, lines, capsules and polygons. DrawLook
 * builds a Pen from the size and turn, and its switch hands that to one drawing function, which
 * lays out its shape at size 1 and lets the Pen turn and scale it. As a component, SkillArt adds
 * up game time in age and passes its fields on; DrawLook itself is static and keeps no state, so a
 * look can be drawn without a SkillArt. Shapes are painted back to front, so the order of calls
 * inside a look decides what covers what.
 */
#include "game/skills/SkillArt.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"

namespace game {
namespace {

using rf::Color;
using rf::RenderDevice;
using rf::Vec2;

constexpr float kPi = 3.14159265f;

// Draws in a frame scaled by `s` and turned by `degrees`, so each look is authored at size 1.
struct Pen {
  RenderDevice& d;
  float s;
  float c;
  float sn;
  Pen(RenderDevice& device, float scale, float degrees)
      : d(device), s(scale), c(std::cos(degrees * kPi / 180)), sn(std::sin(degrees * kPi / 180)) {}

  // Turns the point counterclockwise, then scales it: with a scale of 2 and 90 degrees, (1, 0)
  // becomes (0, 2). The turn is about the local origin, so a look spins around its own (0, 0).
  Vec2 P(Vec2 p) const { return {(p.x * c - p.y * sn) * s, (p.x * sn + p.y * c) * s}; }
  void Poly(std::initializer_list<Vec2> pts, Color color) const {
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (Vec2 p : pts) out.push_back(P(p));
    d.FillPolygon(out, color);
  }
  // Radii and widths go through the scale as well, otherwise outlines would keep their thickness
  // while the shape grew.
  void Circle(Vec2 at, float r, Color color) const { d.FillCircle(P(at), r * s, color); }
  void Line(Vec2 a, Vec2 b, float w, Color color) const { d.DrawLine(P(a), P(b), w * s, color); }
  void Capsule(Vec2 a, Vec2 b, float r, Color color) const { d.FillCapsule(P(a), P(b), r * s, color); }
};

// Multiplies the colour's own alpha rather than replacing it, so a color that is already
// translucent stays so: 0.5 on an alpha of 200 gives 100. The clamp keeps the product within a
// byte.
Color Fade(Color c, float alpha) {
  return c.WithAlpha(static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * c.a));
}
// The black end of the blend carries the alpha of c, so the shade changes while the opacity does
// not; Light does the same with white.
Color Dark(Color c, float k) { return Color::Lerp(c, Color{0, 0, 0, c.a}, k); }
Color Light(Color c, float k) { return Color::Lerp(c, Color{255, 255, 255, c.a}, k); }

// A soft glow: a few discs of falling alpha.
void Glow(const Pen& p, Vec2 at, float r, Color color) {
  // The radii are 1.25, 1.0 and 0.75 times r, largest first. The discs overlap, so the centre
  // builds up three layers and the rim has one.
  for (int i = 3; i >= 1; --i) p.Circle(at, r * (0.5f + 0.25f * static_cast<float>(i)), Fade(color, 0.18f));
}

void DrawAxe(const Pen& p, Color steel, Color wood) {
  p.Capsule({0, -0.55f}, {0, 0.55f}, 0.06f, wood);
  // Both blades come from one set of points, mirrored by the sign of side, so a change to the
  // outline keeps the axe symmetric.
  for (float side : {-1.0f, 1.0f}) {
    p.Poly({{0, 0.2f},
            {0.45f * side, 0.48f},
            {0.55f * side, 0.25f},
            {0.55f * side, -0.05f},
            {0.45f * side, -0.25f},
            {0, 0.0f}},
           steel);
    p.Poly({{0.42f * side, 0.45f}, {0.55f * side, 0.25f}, {0.55f * side, -0.05f}, {0.42f * side, -0.22f}},
           Light(steel, 0.5f));
  }
  p.Circle({0, 0.1f}, 0.08f, Dark(steel, 0.4f));
}

void DrawLaser(const Pen& p, float length, float age, Color beam, Color body) {
  // The pulse swings between 0.5 and 1.0, which moves the half width w between 0.145 and 0.17.
  float pulse = 0.75f + 0.25f * std::sin(age * 40);
  float w = 0.12f + 0.05f * pulse;
  // The length is in world units, but the Pen multiplies by its scale, so it is divided out first:
  // a length of 20 at size 2.4 gives a tail at about -8.33, which is drawn 20 units down. The size
  // must not be zero.
  float tail = -length / p.s;
  // Three strips of falling width make the beam: a faint halo 2.2 times as wide, the beam color,
  // and a near-white core.
  p.Poly({{-w * 2.2f, 0}, {w * 2.2f, 0}, {w * 2.2f, tail}, {-w * 2.2f, tail}}, Fade(beam, 0.25f));
  p.Poly({{-w, 0}, {w, 0}, {w, tail}, {-w, tail}}, beam);
  p.Poly({{-w * 0.4f, 0}, {w * 0.4f, 0}, {w * 0.4f, tail}, {-w * 0.4f, tail}}, Color{255, 255, 255, 230});
  Glow(p, {0, tail}, 0.45f * pulse, beam);
  // The drone that fires it.
  p.Poly({{-0.55f, 0.05f}, {0.55f, 0.05f}, {0.35f, 0.3f}, {-0.35f, 0.3f}}, body);
  p.Poly({{-0.9f, 0.22f}, {-0.35f, 0.22f}, {-0.35f, 0.3f}, {-0.9f, 0.3f}}, Dark(body, 0.3f));
  p.Poly({{0.35f, 0.22f}, {0.9f, 0.22f}, {0.9f, 0.3f}, {0.35f, 0.3f}}, Dark(body, 0.3f));
  p.Circle({0, 0.05f}, 0.16f, Light(beam, 0.4f));
}

void DrawFist(const Pen& p, Color skin, Color glow) {
  Glow(p, {0.1f, 0}, 0.75f, glow);
  // Speed lines behind it.
  for (int i = -2; i <= 2; ++i) {
    // The five lines lie at heights from -0.28 to 0.28, inside the height of the palm.
    float y = 0.14f * static_cast<float>(i);
    p.Line({-1.2f, y}, {-0.55f, y}, 0.04f, Fade(glow, 0.7f));
  }
  p.Poly({{-0.6f, -0.25f}, {-0.15f, -0.3f}, {-0.15f, 0.3f}, {-0.6f, 0.25f}}, Dark(skin, 0.25f));  // wrist
  p.Poly({{-0.2f, -0.42f}, {0.35f, -0.42f}, {0.35f, 0.42f}, {-0.2f, 0.42f}}, skin);               // palm
  for (int i = 0; i < 4; ++i) {
    // The fingers sit at -0.32, -0.105, 0.11 and 0.325, spaced to fill the palm's height of -0.42
    // to 0.42.
    float y = -0.32f + 0.215f * static_cast<float>(i);
    p.Capsule({0.3f, y}, {0.5f, y}, 0.1f, Light(skin, 0.1f));
  }
  p.Capsule({-0.05f, -0.45f}, {0.28f, -0.3f}, 0.09f, Dark(skin, 0.1f));  // thumb
}

void DrawShark(const Pen& p, Color skin, float age) {
  // The jaw value swings between 0.04 and 0.20. Only the upper edge of the mouth uses it, so that
  // edge moves between 0.74 and 0.90 while the lower edge stays at 0.6.
  float jaw = 0.12f + 0.08f * std::sin(age * 14);
  p.Poly({{0, 1.0f},
          {0.32f, 0.55f},
          {0.35f, -0.2f},
          {0.12f, -0.7f},
          {-0.12f, -0.7f},
          {-0.35f, -0.2f},
          {-0.32f, 0.55f}},
         skin);
  p.Poly({{0, 0.95f}, {0.18f, 0.5f}, {0.16f, -0.3f}, {0, -0.6f}}, Light(skin, 0.55f));  // belly
  p.Poly({{0.3f, 0.1f}, {0.75f, -0.15f}, {0.32f, -0.15f}}, Dark(skin, 0.2f));           // fins
  p.Poly({{-0.3f, 0.1f}, {-0.75f, -0.15f}, {-0.32f, -0.15f}}, Dark(skin, 0.2f));
  p.Poly({{0, -0.6f}, {0.38f, -1.05f}, {0, -0.8f}, {-0.38f, -1.05f}}, Dark(skin, 0.15f));  // tail
  // Open jaws with teeth.
  p.Poly({{-0.22f, 0.7f + jaw}, {0.22f, 0.7f + jaw}, {0.16f, 0.6f}, {-0.16f, 0.6f}}, Color::Rgb(0x7a1420));
  for (int i = -2; i <= 2; ++i) {
    // The five teeth stand 0.07 apart with their points at 0.7, under the mouth's upper edge even
    // when it is at its lowest, 0.74.
    float x = 0.07f * static_cast<float>(i);
    p.Poly({{x - 0.03f, 0.62f}, {x + 0.03f, 0.62f}, {x, 0.7f}}, Color::Rgb(0xffffff));
  }
  p.Circle({0.14f, 0.55f}, 0.04f, Color::Rgb(0x111111));
  p.Circle({-0.14f, 0.55f}, 0.04f, Color::Rgb(0x111111));
}

void DrawBolt(const Pen& p, float length, float age, Color bolt, Color cloud) {
  // As with the laser, the world length is divided by the scale, so the cloud hangs exactly length
  // units above the local origin.
  float top = length / p.s;
  // The cloud over the target.
  for (int i = -2; i <= 2; ++i) {
    float x = 0.45f * static_cast<float>(i);
    // The remainder of i squared by 3 is 0 for the middle disc and 1 for the other four, so the
    // middle one hangs 0.15 lower. The radius shrinks outward from 0.55 to 0.43.
    p.Circle({x, top + 0.15f * static_cast<float>((i * i) % 3)}, 0.55f - 0.06f * std::abs(i), cloud);
  }
  // The bolt flickers: a new zigzag every 1/15 s from a fixed pattern.
  int frame = static_cast<int>(age * 15);
  std::vector<Vec2> pts;
  int steps = 9;
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    // The first and last points get no sideways offset, so the bolt leaves the middle of the cloud
    // and ends exactly on the origin. The points between are offset by at most 0.35, from a sine
    // of the point and frame numbers, so the same age gives the same shape.
    float jag = (i == 0 || i == steps) ? 0 : std::sin(static_cast<float>(i * 7 + frame * 3)) * 0.35f;
    pts.push_back({jag, top * (1 - t)});
  }
  for (size_t i = 1; i < pts.size(); ++i) {
    // Each segment is drawn as a wide faint band, a solid colored line and a thin white core.
    p.Line(pts[i - 1], pts[i], 0.32f, Fade(bolt, 0.35f));
    p.Line(pts[i - 1], pts[i], 0.14f, bolt);
    p.Line(pts[i - 1], pts[i], 0.05f, Color{255, 255, 255, 255});
  }
  Glow(p, {0, 0}, 0.7f, bolt);
}

void DrawBomb(const Pen& p, float age, Color body, Color spark) {
  p.Circle({0, 0}, 0.45f, body);
  p.Circle({-0.15f, 0.15f}, 0.12f, Light(body, 0.5f));
  p.Poly({{-0.12f, 0.4f}, {0.12f, 0.4f}, {0.12f, 0.55f}, {-0.12f, 0.55f}}, Dark(body, 0.3f));
  p.Line({0, 0.55f}, {0.2f, 0.75f}, 0.05f, Color::Rgb(0xc8a165));
  // The spark's radius flickers between 0.07 and 0.17, and its glow is given twice that.
  float flick = 0.12f + 0.05f * std::sin(age * 50);
  Glow(p, {0.2f, 0.78f}, flick * 2, spark);
  p.Circle({0.2f, 0.78f}, flick, Color::Rgb(0xfff3b0));
}

void DrawGift(const Pen& p, float age, Color box, Color ribbon) {
  p.Poly({{-0.45f, -0.4f}, {0.45f, -0.4f}, {0.45f, 0.35f}, {-0.45f, 0.35f}}, box);
  p.Poly({{-0.1f, -0.4f}, {0.1f, -0.4f}, {0.1f, 0.35f}, {-0.1f, 0.35f}}, ribbon);
  p.Poly({{-0.45f, -0.05f}, {0.45f, -0.05f}, {0.45f, 0.08f}, {-0.45f, 0.08f}}, ribbon);
  // The bob is added to one loop of the bow and taken from the other, so they rock in opposite
  // directions.
  float bob = 0.05f * std::sin(age * 20);
  p.Poly({{0, 0.38f}, {-0.35f, 0.6f + bob}, {-0.3f, 0.35f}}, Light(ribbon, 0.2f));
  p.Poly({{0, 0.38f}, {0.35f, 0.6f - bob}, {0.3f, 0.35f}}, Light(ribbon, 0.2f));
  Glow(p, {0, 0.4f}, 0.25f, Color::Rgb(0xfff59d));
}

void DrawWave(const Pen& p, float age, Color ring) {
  // Three crescents rolling out; each grows and fades as it goes.
  for (int i = 0; i < 3; ++i) {
    // The crescents share one cycle of 1 / 1.6 = 0.625 seconds, a third apart: at age 0 they stand
    // at 0, 0.33 and 0.67 of their way. The fmod sends each back to the start when it reaches the
    // end.
    float t = std::fmod(age * 1.6f + static_cast<float>(i) / 3, 1.0f);
    float x = 0.2f + t * 1.6f;
    float r = 0.35f + t * 0.9f;
    std::vector<Vec2> pts;
    for (int k = -6; k <= 6; ++k) {
      float a = static_cast<float>(k) * 0.12f;
      // Subtracting r puts the arc's centre behind the front, so the foremost point is at x
      // whatever the radius. The arc covers about 0.72 radians to either side of it.
      pts.push_back({x + r * std::cos(a) - r, r * std::sin(a)});
    }
    for (size_t k = 1; k < pts.size(); ++k) {
      // From start to end the line thins from 0.26 to 0.04 and its opacity falls from full to a
      // fifth.
      p.Line(pts[k - 1], pts[k], 0.22f * (1 - t) + 0.04f, Fade(ring, 1 - t * 0.8f));
    }
  }
  Glow(p, {0, 0}, 0.5f, ring);
}

void DrawSword(const Pen& p, Color steel, Color hilt) {
  p.Poly({{0, -1.0f}, {0.12f, -0.8f}, {0.12f, 0.35f}, {-0.12f, 0.35f}, {-0.12f, -0.8f}}, steel);
  // The highlight covers only a narrow strip to the right of the centre line, which makes the flat
  // blade look ridged.
  p.Poly({{0, -0.95f}, {0.04f, -0.8f}, {0.04f, 0.33f}, {0, 0.33f}}, Light(steel, 0.6f));
  p.Poly({{-0.38f, 0.35f}, {0.38f, 0.35f}, {0.38f, 0.45f}, {-0.38f, 0.45f}}, hilt);
  p.Capsule({0, 0.45f}, {0, 0.72f}, 0.06f, Dark(hilt, 0.4f));
  p.Circle({0, 0.78f}, 0.09f, hilt);
}

void DrawSpear(const Pen& p, Color steel, Color shaft) {
  p.Capsule({0, -0.4f}, {0, 1.0f}, 0.04f, shaft);
  p.Poly({{0, -1.0f}, {0.14f, -0.6f}, {0.06f, -0.38f}, {-0.06f, -0.38f}, {-0.14f, -0.6f}}, steel);
  p.Poly({{0.05f, -0.35f}, {0.35f, -0.15f}, {0.05f, -0.25f}}, Light(steel, 0.3f));  // wings
  p.Poly({{-0.05f, -0.35f}, {-0.35f, -0.15f}, {-0.05f, -0.25f}}, Light(steel, 0.3f));
}

void DrawShuriken(const Pen& p, Color steel) {
  for (int i = 0; i < 4; ++i) {
    float a = static_cast<float>(i) * kPi / 2;
    Vec2 tip{std::cos(a), std::sin(a)};
    // The side vector is the tip direction turned by 90 degrees, so each blade is a triangle with
    // its base across the centre. The hub drawn last hides where the four bases meet.
    Vec2 side{-tip.y, tip.x};
    p.Poly(
        {{tip.x * 0.9f, tip.y * 0.9f}, {side.x * 0.22f, side.y * 0.22f}, {-side.x * 0.22f, -side.y * 0.22f}},
        i % 2 ? steel : Light(steel, 0.3f));
  }
  p.Circle({0, 0}, 0.14f, Dark(steel, 0.5f));
}

void DrawArrow(const Pen& p, Color head, Color shaft) {
  p.Capsule({0, -0.7f}, {0, 0.9f}, 0.035f, shaft);
  p.Poly({{0, -1.0f}, {0.13f, -0.68f}, {-0.13f, -0.68f}}, head);
  for (float side : {-1.0f, 1.0f}) {
    p.Poly({{0, 0.6f}, {0.18f * side, 0.95f}, {0.16f * side, 0.72f}, {0, 0.45f}}, Color::Rgb(0xe53935));
  }
}

void DrawMeteor(const Pen& p, float age, Color rock, Color fire) {
  for (int i = 5; i >= 1; --i) {
    // The tail is drawn from its far end inward: at i = 5 the disc sits at 1.45 with radius 0.126
    // and is pure yellow, at i = 1 it sits at 0.57 with radius 0.36 and is mostly the fire color.
    float t = static_cast<float>(i) / 5;
    float wob = 0.06f * std::sin(age * 30 + static_cast<float>(i));
    p.Circle({wob, 0.35f + t * 1.1f}, 0.42f * (1 - t * 0.7f),
             Fade(Color::Lerp(fire, Color::Rgb(0xfff176), t), 0.8f));
  }
  p.Poly({{-0.4f, -0.1f}, {-0.2f, -0.42f}, {0.25f, -0.4f}, {0.45f, -0.05f}, {0.3f, 0.35f}, {-0.25f, 0.38f}},
         rock);
  p.Circle({0.1f, 0.0f}, 0.09f, Dark(rock, 0.4f));
  p.Circle({-0.15f, -0.2f}, 0.06f, Dark(rock, 0.4f));
  Glow(p, {0, -0.05f}, 0.55f, fire);
}

void DrawViper(const Pen& p, float age, Color scales) {
  // A body that wriggles behind the head.
  for (int i = 6; i >= 1; --i) {
    float y = 0.25f + 0.18f * static_cast<float>(i);
    // Each segment's phase is 0.9 radians from its neighbor's, so the sway runs along the body as
    // a wave instead of moving it as one piece.
    float x = 0.15f * std::sin(age * 12 + static_cast<float>(i) * 0.9f);
    // The far segment is drawn first, with radius 0.088, and the one by the head last, with 0.148,
    // so the body tapers and the nearer parts lie on top.
    p.Circle({x, y}, 0.16f - 0.012f * static_cast<float>(i), i % 2 ? scales : Dark(scales, 0.25f));
  }
  p.Poly({{-0.3f, 0.25f}, {0.3f, 0.25f}, {0.22f, -0.35f}, {0, -0.5f}, {-0.22f, -0.35f}}, scales);
  p.Poly({{-0.12f, -0.42f}, {-0.06f, -0.42f}, {-0.09f, -0.62f}}, Color::Rgb(0xffffff));
  p.Poly({{0.06f, -0.42f}, {0.12f, -0.42f}, {0.09f, -0.62f}}, Color::Rgb(0xffffff));
  p.Circle({-0.13f, 0.0f}, 0.06f, Color::Rgb(0xffeb3b));
  p.Circle({0.13f, 0.0f}, 0.06f, Color::Rgb(0xffeb3b));
}

void DrawHammer(const Pen& p, Color steel, Color shaft) {
  p.Capsule({0, -0.3f}, {0, 1.0f}, 0.06f, shaft);
  p.Poly({{-0.55f, -0.75f}, {0.55f, -0.75f}, {0.55f, -0.25f}, {-0.55f, -0.25f}}, steel);
  p.Poly({{-0.55f, -0.75f}, {0.55f, -0.75f}, {0.55f, -0.65f}, {-0.55f, -0.65f}}, Light(steel, 0.4f));
  p.Poly({{-0.2f, -0.25f}, {0.2f, -0.25f}, {0.2f, -0.15f}, {-0.2f, -0.15f}}, Dark(steel, 0.3f));
}

void DrawTrident(const Pen& p, Color steel, Color shaft) {
  p.Capsule({0, -0.35f}, {0, 1.0f}, 0.045f, shaft);
  p.Poly({{-0.4f, -0.35f}, {0.4f, -0.35f}, {0.4f, -0.25f}, {-0.4f, -0.25f}}, steel);
  for (float x : {-0.35f, 0.0f, 0.35f}) {
    // The exact comparison with zero is sound because x comes straight from the literals in the
    // list. It gives the middle prong a longer point, -1.0 against -0.85.
    float tip = x == 0 ? -1.0f : -0.85f;
    p.Poly({{x - 0.06f, -0.3f},
            {x + 0.06f, -0.3f},
            {x + 0.06f, tip + 0.15f},
            {x, tip},
            {x - 0.06f, tip + 0.15f}},
           Light(steel, x == 0 ? 0.3f : 0.0f));
  }
}

void DrawGhost(const Pen& p, float age, Color sheet) {
  for (int i = 4; i >= 1; --i) {
    float y = 0.3f + 0.22f * static_cast<float>(i);
    float x = 0.12f * std::sin(age * 8 + static_cast<float>(i));
    // The trail shrinks from radius 0.25 near the head to 0.1 at its end, at half opacity, so
    // overlapping discs look denser close to the body.
    p.Circle({x, y}, 0.3f - 0.05f * static_cast<float>(i), Fade(sheet, 0.5f));
  }
  p.Circle({0, -0.1f}, 0.48f, sheet);
  p.Poly({{-0.48f, -0.1f}, {0.48f, -0.1f}, {0.4f, 0.45f}, {-0.4f, 0.45f}}, sheet);
  p.Circle({-0.17f, -0.15f}, 0.1f, Color::Rgb(0x1a0f2e));
  p.Circle({0.17f, -0.15f}, 0.1f, Color::Rgb(0x1a0f2e));
  p.Poly({{-0.12f, -0.32f}, {0.12f, -0.32f}, {0.07f, -0.45f}, {-0.07f, -0.45f}}, Color::Rgb(0x1a0f2e));
  Glow(p, {0, -0.1f}, 0.8f, Light(sheet, 0.2f));
}

void DrawBlast(const Pen& p, float age, Color inner, Color outer) {
  // The blast lasts 0.5 seconds: the radius grows from 0.2 to 1.2 while the opacity drops to zero.
  // Past that t stays at 1 and nothing is visible until age is reset.
  float t = std::min(age / 0.5f, 1.0f);
  float r = 0.2f + t * 1.0f;
  float alpha = 1 - t;
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) * kPi / 6 + 0.3f;
    Vec2 dir{std::cos(a), std::sin(a)};
    // The twelve rays, 30 degrees apart, run from 0.6 to 1.3 times the radius, so they stick out
    // beyond the disc.
    p.Line({dir.x * r * 0.6f, dir.y * r * 0.6f}, {dir.x * r * 1.3f, dir.y * r * 1.3f}, 0.08f,
           Fade(outer, alpha));
  }
  p.Circle({0, 0}, r, Fade(outer, alpha * 0.5f));
  p.Circle({0, 0}, r * 0.6f, Fade(inner, alpha));
}

}  // namespace

SkillArt::SkillArt() { sortingLayer = "Effects"; }

void SkillArt::Update() { age += rf::Time::DeltaTime(); }

void SkillArt::Draw(RenderDevice& device) const {
  // The turn is derived from age, so Play resets the angle too and slow motion slows the spin. At
  // 1080 degrees a second, half a second gives 540 degrees.
  DrawLook(device, look, main, accent, size, length, spin * age, age);
}

// The length matters only to Laser and Bolt, and Shark, Wave, Shuriken, Viper and Ghost ignore the
// accent.
void SkillArt::DrawLook(RenderDevice& device, SkillLook look, Color main, Color accent, float size,
                        float length, float turn, float age) {
  Pen p(device, size, turn);
  // There is no default case, so a new SkillLook draws nothing until it gets a case here.
  switch (look) {
    case SkillLook::Axe:
      DrawAxe(p, main, accent);
      break;
    case SkillLook::Laser:
      DrawLaser(p, length, age, main, accent);
      break;
    case SkillLook::Fist:
      DrawFist(p, main, accent);
      break;
    case SkillLook::Shark:
      DrawShark(p, main, age);
      break;
    case SkillLook::Bolt:
      DrawBolt(p, length, age, main, accent);
      break;
    case SkillLook::Bomb:
      DrawBomb(p, age, main, accent);
      break;
    case SkillLook::GiftBomb:
      DrawGift(p, age, main, accent);
      break;
    case SkillLook::Wave:
      DrawWave(p, age, main);
      break;
    case SkillLook::Sword:
      DrawSword(p, main, accent);
      break;
    case SkillLook::Spear:
      DrawSpear(p, main, accent);
      break;
    case SkillLook::Shuriken:
      DrawShuriken(p, main);
      break;
    case SkillLook::Arrow:
      DrawArrow(p, main, accent);
      break;
    case SkillLook::Meteor:
      DrawMeteor(p, age, main, accent);
      break;
    case SkillLook::Viper:
      DrawViper(p, age, main);
      break;
    case SkillLook::Hammer:
      DrawHammer(p, main, accent);
      break;
    case SkillLook::Trident:
      DrawTrident(p, main, accent);
      break;
    case SkillLook::Ghost:
      DrawGhost(p, age, main);
      break;
    case SkillLook::Blast:
      DrawBlast(p, age, main, accent);
      break;
  }
}

}  // namespace game
