/*
 * Builds panels, backdrops, stars and rays from a few device fill calls, holding no state between
 * calls. Depth comes from painting order: later fills cover or blend over earlier ones, so the
 * order of the calls within a method matters.
 */
#include "engine/render/ProceduralArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"

namespace rf {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Expects a factor in 0..1, since a larger one could push a channel past 255; alpha is kept.
Color Darker(Color c, float factor) {
  return {static_cast<uint8_t>(c.r * factor), static_cast<uint8_t>(c.g * factor),
          static_cast<uint8_t>(c.b * factor), c.a};
}

}  // namespace

void ProceduralArt::Panel(RenderDevice& device, const Rect& rect, const PanelStyle& style) {
  // Shadow: two layers, the outer one wider and fainter, so the edge looks soft.
  if (style.shadow.a > 0) {
    Rect outer{rect.center + style.shadowOffset, rect.size + Vec2{12, 12}};
    // The radius grows by 6, as the size does on each side, which keeps the corners concentric. A
    // shadow alpha of 110 becomes 36 here.
    device.FillRoundedRect(outer, style.radius + 6, style.shadow.WithAlpha(style.shadow.a / 3));
    Rect inner{rect.center + style.shadowOffset, rect.size + Vec2{4, 4}};
    device.FillRoundedRect(inner, style.radius + 2, style.shadow);
  }
  float border = std::max(0.0f, style.borderWidth);
  if (border > 0) device.FillRoundedRect(rect, style.radius, style.border);
  // The border is a full rectangle that the body then covers except for a rim. Radius 18 with
  // border 4 leaves a body radius of 14.
  Rect body{rect.center, rect.size - Vec2{2 * border, 2 * border}};
  float bodyRadius = std::max(0.0f, style.radius - border);
  device.FillRoundedRect(body, bodyRadius, style.fill);
  if (style.sheen > 0 && body.size.y > 8) {
    float sheenHeight = body.size.y * 0.42f;
    // Puts the sheen's top edge 3 units below the body's top, with y pointing up, and insets it 4
    // units at each side.
    Rect sheen{{body.center.x, body.center.y + body.size.y / 2 - sheenHeight / 2 - 3},
               {body.size.x - 8, sheenHeight}};
    device.FillRoundedRect(sheen, std::max(0.0f, bodyRadius - 3), Color{255, 255, 255, style.sheen});
  }
}

void ProceduralArt::GradientBackground(RenderDevice& device, const Rect& rect, Color top, Color bottom) {
  device.FillVerticalGradient(rect, top, bottom);
  // A faint glow: stacked translucent ellipses.
  Vec2 spot{rect.center.x, rect.center.y + rect.size.y * 0.18f};
  // The ellipses shrink from full size to 0.4 of it around one centre, so the middle gets all four
  // layers and the rim just one.
  for (int i = 0; i < 4; ++i) {
    float k = 1.0f - 0.2f * i;
    device.FillEllipse(spot, {rect.size.x * 0.45f * k, rect.size.y * 0.35f * k}, Color{255, 255, 255, 8});
  }
}

std::vector<Vec2> ProceduralArt::StarPoints(Vec2 center, float outerRadius, float innerRadius, int points,
                                            float degrees) {
  std::vector<Vec2> out;
  points = std::max(3, points);
  for (int i = 0; i < 2 * points; ++i) {
    // Outer and inner points alternate at steps of pi / points: 36 degrees for five points,
    // starting straight up.
    float angle = kPi / 2 + degrees * kDegToRad + kPi * static_cast<float>(i) / points;
    float r = (i % 2 == 0) ? outerRadius : innerRadius;
    out.push_back({center.x + r * std::cos(angle), center.y + r * std::sin(angle)});
  }
  return out;
}

void ProceduralArt::Star(RenderDevice& device, Vec2 center, float outerRadius, Color color, int points,
                         float innerRatio) {
  std::vector<Vec2> outline = StarPoints(center, outerRadius, outerRadius * innerRatio, points);
  device.FillFan(center, outline, color);
}

void ProceduralArt::RatingStar(RenderDevice& device, Vec2 center, float radius, bool earned) {
  Color fill = earned ? Color::Rgb(0xffd23f) : Color::Rgb(0x4a5263);
  Star(device, center, radius, Darker(fill, 0.6f));
  // The smaller star sits slightly higher, leaving a thicker rim below: at radius 50 it has radius
  // 40 and moves up 2.
  Star(device, center + Vec2{0, radius * 0.04f}, radius * 0.8f, fill);
}

void ProceduralArt::Rays(RenderDevice& device, Vec2 center, float radius, int count, float degrees,
                         Color color) {
  count = std::max(1, count);
  // Each ray fills half of its share of the circle: 12 rays are 15 degrees wide, one every 30
  // degrees.
  float half = kPi / count / 2;
  for (int i = 0; i < count; ++i) {
    float angle = degrees * kDegToRad + 2 * kPi * static_cast<float>(i) / count;
    const Vec2 ray[3] = {center, center + Vec2{std::cos(angle - half), std::sin(angle - half)} * radius,
                         center + Vec2{std::cos(angle + half), std::sin(angle + half)} * radius};
    device.FillPolygon(ray, color);
  }
}

}  // namespace rf
