/*
 * Turns shapes given in local units into pixel-space triangles and hands them to the back end
 * through DrawTriangles. The curved fills build an outline in a scratch buffer, and
 * FillConvexLocal then fades the colour, maps the points through toPixels_ and joins them into a
 * fan. Both setters rebuild toPixels_, so a shape uses the view and transform current at its call.
 * The vertex, index and scratch buffers are members that later calls overwrite, so a back end must
 * use or copy the spans it receives before DrawTriangles returns.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ShapePoints.h"

namespace rf {
namespace {

constexpr float kPi = 3.14159265358979323846f;

Vec2 OnCircle(Vec2 center, Vec2 radii, float radians) {
  return {center.x + radii.x * std::cos(radians), center.y + radii.y * std::sin(radians)};
}

}  // namespace

void RenderDevice::SetView(const View& view) {
  view_ = view;
  // The right-hand factor applies first: local units to view units, then view units to pixels.
  toPixels_ = view_.Matrix() * transform_;
}

void RenderDevice::SetTransform(const Transform2D& transform) {
  transform_ = transform;
  toPixels_ = view_.Matrix() * transform_;
}

// Taking the larger axis gives a stretched curve enough segments along its longer direction:
// scales of 2 and 3 yield 3.
float RenderDevice::PixelScale() const { return std::max(toPixels_.ScaleX(), toPixels_.ScaleY()); }

void RenderDevice::DrawOutlinedText(std::string_view text, Vec2 position, float size, Color fill,
                                    Color outline, float outlineWidth, TextAlign align, bool bold) {
  const float w = outlineWidth;
  const Vec2 around[8] = {{-w, 0}, {w, 0}, {0, -w}, {0, w}, {-w, -w}, {w, -w}, {-w, w}, {w, w}};
  // The offsets are in local units, so the outline scales with the text. The fill comes last to
  // cover the middle of the copies.
  for (Vec2 offset : around) DrawText(text, position + offset, size, outline, align, bold);
  DrawText(text, position, size, fill, align, bold);
}

Color RenderDevice::Faded(Color color) const {
  if (opacity_ >= 1) return color;
  // Alpha 200 at opacity 0.5 becomes 100. A faint colour can round to 0, which the fills treat as
  // nothing to draw.
  return color.WithAlpha(static_cast<uint8_t>(std::lround(color.a * opacity_)));
}

int RenderDevice::CornerSegments(float radius) const {
  // A corner is a quarter of a circle: 40 segments for the full circle give 10 here, and the
  // minimum of 2 keeps tiny corners from collapsing to a single cut.
  return std::max(2, ShapePoints::CircleSegments(radius * PixelScale()) / 4);
}

void RenderDevice::FillConvexLocal(std::span<const Vec2> points, Color color) {
  if (points.size() < 3) return;
  Color c = Faded(color);
  if (c.a == 0) return;
  vertices_.clear();
  indices_.clear();
  for (Vec2 p : points) vertices_.push_back({toPixels_.Apply(p), c});
  // Fans out from point 0, so four points give (0,1,2) and (0,2,3). This covers the shape
  // correctly only if it is convex.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices_.insert(indices_.end(), {0, i, i + 1});
  }
  DrawTriangles(vertices_, indices_);
}

void RenderDevice::FillRect(const Rect& rect, Color color) {
  Vec2 h = rect.size / 2;
  Vec2 c = rect.center;
  // The corners must go round the edge in order; swapping two neighbours would make the fan fold
  // over itself.
  const Vec2 corners[4] = {
      {c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
  FillConvexLocal(corners, color);
}

void RenderDevice::FillRoundedRect(const Rect& rect, float radius, Color color) {
  if (radius <= 0) {
    FillRect(rect, color);
    return;
  }
  scratch_.clear();
  ShapePoints::RoundedRect(rect, radius, CornerSegments(radius), scratch_);
  // The span points into scratch_, so FillConvexLocal must keep to vertices_ and indices_ and
  // leave the scratch buffers alone.
  FillConvexLocal(scratch_, color);
}

void RenderDevice::StrokeRoundedRect(const Rect& rect, float radius, float width, Color color) {
  if (width <= 0) return;
  // Both outlines use the same count because FillRing pairs their points by index and draws
  // nothing when the sizes differ.
  int perCorner = CornerSegments(radius);
  scratch_.clear();
  scratch2_.clear();
  ShapePoints::RoundedRect(rect, radius, perCorner, scratch_);
  ShapePoints::RoundedRectInset(rect, radius, width, perCorner, scratch2_);
  FillRing(scratch_, scratch2_, color);
}

void RenderDevice::FillRing(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color) {
  if (outer.size() != inner.size() || outer.size() < 3) return;
  Color c = Faded(color);
  if (c.a == 0) return;
  vertices_.clear();
  indices_.clear();
  int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    vertices_.push_back({toPixels_.Apply(outer[i]), c});
    vertices_.push_back({toPixels_.Apply(inner[i]), c});
  }
  for (int i = 0; i < n; ++i) {
    // Outer points sit at even indices and inner ones at odd. The modulo closes the band: with n =
    // 4 and i = 3 the triangles are (6,0,1) and (6,1,7).
    int o0 = 2 * i, i0 = 2 * i + 1;
    int o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
    indices_.insert(indices_.end(), {o0, o1, i1, o0, i1, i0});
  }
  DrawTriangles(vertices_, indices_);
}

void RenderDevice::FillPolygonGradient(std::span<const Vec2> points, Color top, Color bottom, float topY,
                                       float bottomY) {
  if (points.size() < 3) return;
  Color t = Faded(top), b = Faded(bottom);
  if (t.a == 0 && b.a == 0) return;
  float span = topY - bottomY;
  vertices_.clear();
  indices_.clear();
  for (Vec2 p : points) {
    // k runs from 0 at topY to 1 at bottomY and is clamped beyond them: with 10 and 0, y = 7.5
    // gives 0.25. If the two heights coincide, the whole shape takes the top colour instead of
    // dividing by zero.
    float k = std::fabs(span) > 1e-9f ? Clamp01((topY - p.y) / span) : 0;
    vertices_.push_back({toPixels_.Apply(p), Color::Lerp(t, b, k)});
  }
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices_.insert(indices_.end(), {0, i, i + 1});
  }
  DrawTriangles(vertices_, indices_);
}

void RenderDevice::FillEllipse(Vec2 center, Vec2 radii, Color color) {
  // The longer radius sets the count; its absolute value keeps a negative radius from lowering it.
  int segments = ShapePoints::CircleSegments(std::max(std::fabs(radii.x), std::fabs(radii.y)) * PixelScale());
  scratch_.clear();
  ShapePoints::Ellipse(center, radii, segments, scratch_);
  FillConvexLocal(scratch_, color);
}

void RenderDevice::FillCircle(Vec2 center, float radius, Color color) {
  FillEllipse(center, {radius, radius}, color);
}

void RenderDevice::FillPolygon(std::span<const Vec2> points, Color color) { FillConvexLocal(points, color); }

void RenderDevice::FillFan(Vec2 center, std::span<const Vec2> points, Color color) {
  if (points.size() < 2) return;
  Color c = Faded(color);
  if (c.a == 0) return;
  vertices_.clear();
  indices_.clear();
  vertices_.push_back({toPixels_.Apply(center), c});
  for (Vec2 p : points) vertices_.push_back({toPixels_.Apply(p), c});
  int n = static_cast<int>(points.size());
  // The centre is vertex 0 and the rim starts at 1. The modulo joins the last rim point to the
  // first: with five points the final triangle is (0,5,1).
  for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
  DrawTriangles(vertices_, indices_);
}

void RenderDevice::FillCapsule(Vec2 a, Vec2 b, float radius, Color color) {
  Vec2 axis = b - a;
  // Ends closer than about 1e-6 units give no reliable direction, so the capsule becomes a circle.
  if (axis.LengthSquared() < 1e-12f) {
    FillCircle(a, radius, color);
    return;
  }
  float angle = std::atan2(axis.y, axis.x);
  int half = std::max(3, ShapePoints::CircleSegments(radius * PixelScale()) / 2);
  scratch_.clear();
  // Round end at b from the right side to the left side, then at a back again.
  for (int i = 0; i <= half; ++i) {
    // With a level axis pointing right, this cap sweeps from -90 to 90 degrees and the next from
    // 90 to 270. Both loops include their end points, so the straight sides appear where one cap's
    // last point meets the other's first.
    scratch_.push_back(OnCircle(b, {radius, radius}, angle - kPi / 2 + kPi * i / half));
  }
  for (int i = 0; i <= half; ++i) {
    scratch_.push_back(OnCircle(a, {radius, radius}, angle + kPi / 2 + kPi * i / half));
  }
  FillConvexLocal(scratch_, color);
}

void RenderDevice::DrawLine(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 axis = b - a;
  float length = axis.Length();
  if (length < 1e-9f) return;
  // Never thinner than one pixel, or a hairline vanishes between pixel centres.
  float scale = PixelScale();
  if (scale > 0) width = std::max(width, 1.0f / scale);
  // Perpendicular to the line and half the width long. For an axis of (3,4) and width 2 it is
  // (-0.8, 0.6), of length 1.
  Vec2 n = Vec2{-axis.y, axis.x} * (width / 2 / length);
  const Vec2 quad[4] = {a + n, a - n, b - n, b + n};
  FillConvexLocal(quad, color);
}

void RenderDevice::DrawPolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  if (points.size() < 2) return;
  size_t segments = closed ? points.size() : points.size() - 1;
  // Joins: a disc at each inner vertex hides the notch between segments. Translucent lines
  // go without: the disc would show as a brighter dot where it overlaps the segments.
  bool roundJoins = width * PixelScale() > 3 && Faded(color).a == 255;
  for (size_t i = 0; i < segments; ++i) {
    Vec2 a = points[i];
    Vec2 b = points[(i + 1) % points.size()];
    DrawLine(a, b, width, color);
    // The disc sits at the segment's end, so an open line of four points gets discs at points 1
    // and 2 but none at its two ends.
    if (roundJoins && (closed || i + 1 < segments)) FillCircle(b, width / 2, color);
  }
}

void RenderDevice::FillVerticalGradient(const Rect& rect, Color top, Color bottom) {
  FillQuad(rect, top, top, bottom, bottom);
}

void RenderDevice::FillHorizontalGradient(const Rect& rect, Color left, Color right) {
  FillQuad(rect, left, right, right, left);
}

void RenderDevice::FillQuad(const Rect& rect, Color topLeft, Color topRight, Color bottomRight,
                            Color bottomLeft) {
  Vec2 h = rect.size / 2;
  Vec2 c = rect.center;
  vertices_.clear();
  // Top is the larger y, as local y points up. Each corner fades separately, so one side may be
  // fully transparent.
  vertices_.push_back({toPixels_.Apply({c.x - h.x, c.y + h.y}), Faded(topLeft)});
  vertices_.push_back({toPixels_.Apply({c.x + h.x, c.y + h.y}), Faded(topRight)});
  vertices_.push_back({toPixels_.Apply({c.x + h.x, c.y - h.y}), Faded(bottomRight)});
  vertices_.push_back({toPixels_.Apply({c.x - h.x, c.y - h.y}), Faded(bottomLeft)});
  indices_ = {0, 1, 2, 0, 2, 3};
  DrawTriangles(vertices_, indices_);
}

void RenderDevice::SetClip(const Rect& rect) {
  Vec2 h = rect.size / 2;
  Vec2 c = rect.center;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 corner : {Vec2{c.x - h.x, c.y - h.y}, Vec2{c.x + h.x, c.y - h.y}, Vec2{c.x + h.x, c.y + h.y},
                      Vec2{c.x - h.x, c.y + h.y}}) {
    // All four corners are mapped before taking the bounds, because the view flips y and a
    // rotation can make any corner the extreme one.
    Vec2 p = toPixels_.Apply(corner);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  // Rounding the edges rather than the size lets rectangles that share an edge meet on the same
  // pixel: 10.4 to 20.6 becomes 10 to 21, and a neighbour starting at 20.6 also begins at 21.
  int x0 = static_cast<int>(std::lround(minX));
  int y0 = static_cast<int>(std::lround(minY));
  int x1 = static_cast<int>(std::lround(maxX));
  int y1 = static_cast<int>(std::lround(maxY));
  // A negative size means no clip to ApplyClip, so an empty area must be passed as 0.
  ApplyClip(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
  clipActive_ = true;
}

void RenderDevice::ClearClip() {
  if (!clipActive_) return;
  ApplyClip(0, 0, -1, -1);
  clipActive_ = false;
}

}  // namespace rf
