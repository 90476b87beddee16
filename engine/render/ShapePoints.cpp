/*
 * Builds the outlines of rounded rectangles and ellipses by stepping an angle around arcs, and
 * cuts convex polygons along a line. The outline builders append to the caller's vector without
 * clearing it, so points already there stay in front. With y pointing up, points run
 * counter-clockwise, starting at the bottom of the lower right corner for rectangles and, with
 * positive radii, at the right end for ellipses.
 */
#include "engine/render/ShapePoints.h"

#include <algorithm>
#include <cmath>

namespace rf {
namespace {

constexpr float kPi = 3.14159265358979323846f;

}  // namespace

int ShapePoints::CircleSegments(float pixelRadius) {
  // About one segment per 4 pixels of circumference; small joints still get 12.
  int segments = static_cast<int>(std::ceil(2 * kPi * std::fabs(pixelRadius) / 4.0f));
  // A radius of 50 gives 314.16 / 4, rounded up to 79; radii above about 81 all give 128.
  return std::clamp(segments, 12, 128);
}

void ShapePoints::RoundedRect(const Rect& rect, float radius, int perCorner, std::vector<Vec2>& out) {
  RoundedRectInset(rect, radius, 0, perCorner, out);
}

void ShapePoints::RoundedRectInset(const Rect& rect, float radius, float inset, int perCorner,
                                   std::vector<Vec2>& out) {
  Vec2 h = {std::fabs(rect.size.x) / 2, std::fabs(rect.size.y) / 2};
  float r = std::clamp(radius, 0.0f, std::min(h.x, h.y));
  inset = std::clamp(inset, 0.0f, std::min(h.x, h.y));
  perCorner = std::max(1, perCorner);
  Vec2 c = rect.center;
  // Arc centres stay where the outer outline has them; the inset arc has radius r - inset,
  // and where that is negative the corner becomes a sharp point.
  float ri = r - inset;
  const Vec2 centres[4] = {{c.x + h.x - r, c.y - h.y + r},
                           {c.x + h.x - r, c.y + h.y - r},
                           {c.x - h.x + r, c.y + h.y - r},
                           {c.x - h.x + r, c.y - h.y + r}};
  const Vec2 sharp[4] = {{c.x + h.x - inset, c.y - h.y + inset},
                         {c.x + h.x - inset, c.y + h.y - inset},
                         {c.x - h.x + inset, c.y + h.y - inset},
                         {c.x - h.x + inset, c.y - h.y + inset}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = -kPi / 2 + corner * kPi / 2;
    for (int i = 0; i <= perCorner; ++i) {
      // Repeating the sharp point perCorner + 1 times keeps the point count equal to the outer
      // outline's, so points still pair up by index.
      if (ri <= 0) {
        out.push_back(sharp[corner]);
        continue;
      }
      float angle = start + (kPi / 2) * static_cast<float>(i) / perCorner;
      out.push_back({centres[corner].x + ri * std::cos(angle), centres[corner].y + ri * std::sin(angle)});
    }
  }
}

void ShapePoints::Ellipse(Vec2 center, Vec2 radii, int segments, std::vector<Vec2>& out) {
  segments = std::max(3, segments);
  for (int i = 0; i < segments; ++i) {
    float angle = 2 * kPi * static_cast<float>(i) / segments;
    out.push_back({center.x + radii.x * std::cos(angle), center.y + radii.y * std::sin(angle)});
  }
}

std::vector<Vec2> ShapePoints::ClipHalfPlane(std::span<const Vec2> points, Vec2 normal, float offset) {
  std::vector<Vec2> out;
  size_t n = points.size();
  if (n < 3) return out;
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = points[i];
    Vec2 b = points[(i + 1) % n];
    float da = Vec2::Dot(normal, a) - offset;
    float db = Vec2::Dot(normal, b) - offset;
    if (da >= 0) out.push_back(a);
    // The edge crosses the line, so one distance is negative and the other is not, and da - db
    // cannot be zero. With da = 3 and db = -1, t is 0.75, three quarters of the way to b.
    if ((da >= 0) != (db >= 0)) {
      float t = da / (da - db);
      out.push_back(a + (b - a) * t);
    }
  }
  if (out.size() < 3) out.clear();
  return out;
}

}  // namespace rf
