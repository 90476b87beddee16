/*
 * Draws the star as three filled fans, from the rim inwards, each painted over the one before.
 * StarPoints supplies the outline for all three.
 */
#include "game/battle/panels/StarShape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/ColorOps.h"
#include "engine/render/RenderDevice.h"

namespace game {
namespace {

constexpr float kPi = 3.14159265358979323846f;

std::array<rf::Vec2, 10> StarPoints(float outer, float inner) {
  std::array<rf::Vec2, 10> points{};
  for (int i = 0; i < 10; ++i) {
    // Even points are tips and odd ones notches, 36 degrees apart.
    float radius = i % 2 == 0 ? outer : inner;
    float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;  // first point straight up
    points[i] = {radius * std::cos(angle), radius * std::sin(angle)};
  }
  return points;
}

}  // namespace

void StarShape::Draw(rf::RenderDevice& device) const {
  // The smaller side decides, so the star keeps its proportions in an oblong box. A 64 × 64 box
  // gives outer 32 and body 28.8.
  float outer = std::min(std::fabs(size.x), std::fabs(size.y)) / 2;
  if (outer <= 0) return;
  float body = outer * (1 - rimWidth);
  auto rimPoints = StarPoints(outer, outer * innerRatio);
  auto bodyPoints = StarPoints(body, body * innerRatio);
  device.FillFan({0, 0}, rimPoints, Tinted(rf::MultiplyColor(rim, color)));
  device.FillFan({0, 0}, bodyPoints, Tinted(rf::MultiplyColor(fill, color)));
  // A lighter upper facet: the same star, smaller, raised a little.
  auto shinePoints = StarPoints(body * 0.55f, body * 0.55f * innerRatio);
  // The fan's centre is raised by the same amount below.
  for (auto& p : shinePoints) p.y += body * 0.12f;
  device.FillFan({0, body * 0.12f}, shinePoints, Tinted(rf::MultiplyColor(shine, color)));
}

}  // namespace game
