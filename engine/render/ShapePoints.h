#pragma once
// Outline points of convex shapes, counter-clockwise, and convex clipping: the geometry
// behind the device's shapes and the UI's partly filled images.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace rf {

class ShapePoints {
 public:
  // Segments of a full circle of that radius in pixels (smooth without antialiasing).
  static int CircleSegments(float pixelRadius);
  // A rounded rectangle with `perCorner` segments per corner (4 * (perCorner + 1) points).
  // The radius is clamped to half the shorter side.
  static void RoundedRect(const Rect& rect, float radius, int perCorner, std::vector<Vec2>& out);
  // The same outline moved `inset` inwards, with the same number of points in the same places
  // along it, so that the two stitch into a ring (a border).
  static void RoundedRectInset(const Rect& rect, float radius, float inset, int perCorner,
                               std::vector<Vec2>& out);
  static void Ellipse(Vec2 center, Vec2 radii, int segments, std::vector<Vec2>& out);
  // The part of a convex polygon where dot(normal, p) >= offset (Sutherland-Hodgman).
  static std::vector<Vec2> ClipHalfPlane(std::span<const Vec2> points, Vec2 normal, float offset);
};

}  // namespace rf
