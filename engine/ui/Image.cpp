#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ColorOps.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapePoints.h"

namespace rf {
namespace {

constexpr float kPi = 3.14159265358979323846f;

using Piece = std::vector<Vec2>;

// Pieces of `body` (convex, centred on the origin) that a fill of `amount` shows.
std::vector<Piece> FilledPieces(const Piece& body, const Rect& rect, float amount, FillMethod method) {
  if (amount >= 1) return {body};
  if (amount <= 0) return {};
  Vec2 h = rect.size / 2;
  switch (method) {
    case FillMethod::Horizontal:
      // Keep x <= left + width * amount, i.e. -x >= -(left + ...).
      return {ShapePoints::ClipHalfPlane(body, {-1, 0}, -(-h.x + rect.size.x * amount))};
    case FillMethod::Vertical:
      return {ShapePoints::ClipHalfPlane(body, {0, -1}, -(-h.y + rect.size.y * amount))};
    case FillMethod::Radial360: {
      // Clockwise from straight up. A sector of at most half a turn is the meeting of two
      // half-planes through the centre; a larger one is the right half plus such a sector.
      auto sector = [&](Vec2 from, float radians) {
        Vec2 to{from.x * std::cos(radians) + from.y * std::sin(radians),
                -from.x * std::sin(radians) + from.y * std::cos(radians)};  // clockwise turn
        Piece piece = ShapePoints::ClipHalfPlane(body, {from.y, -from.x}, 0);
        return ShapePoints::ClipHalfPlane(piece, {-to.y, to.x}, 0);
      };
      float angle = 2 * kPi * amount;
      if (angle <= kPi) return {sector({0, 1}, angle)};
      return {sector({0, 1}, kPi), sector({0, -1}, angle - kPi)};
    }
  }
  return {};
}

}  // namespace

void Image::Draw(RenderDevice& device) const {
  Rect rect = LocalRect();
  Vec2 h = {std::fabs(rect.size.x) / 2, std::fabs(rect.size.y) / 2};
  if (h.x <= 0 || h.y <= 0) return;
  float border = std::clamp(borderWidth, 0.0f, std::min(h.x, h.y));

  Piece outer;
  Piece inner;
  if (shape == ImageShape::Ellipse) {
    int segments = ShapePoints::CircleSegments(std::max(h.x, h.y) * device.PixelScale());
    ShapePoints::Ellipse({0, 0}, h, segments, outer);
    ShapePoints::Ellipse({0, 0}, {h.x - border, h.y - border}, segments, inner);
  } else {
    int perCorner = cornerRadius > 0 ? device.CornerSegments(cornerRadius) : 1;
    ShapePoints::RoundedRect(rect, cornerRadius, perCorner, outer);
    ShapePoints::RoundedRectInset(rect, cornerRadius, border, perCorner, inner);
  }
  const Piece& body = border > 0 ? inner : outer;

  // The alpha of `color` fades the whole picture, border and gradient included, so a fade
  // that drives color.a acts on everything the image shows.
  Color top = Tinted(color);
  Color fade{255, 255, 255, color.a};
  Color bottom = Tinted(MultiplyColor(gradientBottom, fade));
  for (const Piece& piece : FilledPieces(body, rect, Clamp01(fillAmount), fillMethod)) {
    if (gradient) {
      device.FillPolygonGradient(piece, top, bottom, h.y, -h.y);
    } else {
      device.FillPolygon(piece, top);
    }
  }
  if (border > 0) device.FillRing(outer, inner, Tinted(MultiplyColor(borderColor, fade)));
}

}  // namespace rf
