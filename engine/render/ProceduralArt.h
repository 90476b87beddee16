#pragma once
// Drawn-by-code art pieces that give screens a finished look: panels with border, shadow and
// a top sheen; gradient backdrops; stars and other shapes.
#include <vector>

#include "engine/core/Math.h"

namespace rf {

class RenderDevice;

struct PanelStyle {
  Color fill = Color::Rgb(0x2d3a4f);
  Color border = Color::Rgb(0xf2c14e);
  float borderWidth = 4;
  float radius = 18;
  Vec2 shadowOffset{0, -8};
  Color shadow{0, 0, 0, 110};
  // White sheen over the upper part of the fill, 0..255; 0 = none.
  uint8_t sheen = 28;
};

class ProceduralArt {
 public:
  static void Panel(RenderDevice& device, const Rect& rect, const PanelStyle& style);
  // A vertical gradient with a soft light spot in the upper middle.
  static void GradientBackground(RenderDevice& device, const Rect& rect, Color top, Color bottom);
  // Outline points of a star, the first point up (rotated by `degrees`).
  static std::vector<Vec2> StarPoints(Vec2 center, float outerRadius, float innerRadius, int points = 5,
                                      float degrees = 0);
  static void Star(RenderDevice& device, Vec2 center, float outerRadius, Color color, int points = 5,
                   float innerRatio = 0.45f);
  // A star with a darker rim, for ratings.
  static void RatingStar(RenderDevice& device, Vec2 center, float radius, bool earned);
  // Light rays around a centre (reward screens).
  static void Rays(RenderDevice& device, Vec2 center, float radius, int count, float degrees, Color color);
};

}  // namespace rf
