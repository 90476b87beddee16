/*
 * Draws one shape in local units, in up to two passes: a grown copy in the outline colour, then
 * the shape itself on top, so the rim of the first shows around it. Both passes go through one
 * helper that turns kind, size and offset into a fill call on the device. A separate function
 * builds a child object that carries such a shape.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/RenderDevice.h"

namespace rf {
namespace {

void DrawShape(RenderDevice& device, const ShapeRenderer& s, float grow, Color color) {
  // Growth is added on both sides, hence twice; fabs makes a negative size draw like its positive
  // one.
  Vec2 size = {std::fabs(s.size.x) + 2 * grow, std::fabs(s.size.y) + 2 * grow};
  switch (s.shape) {
    case ShapeKind::Box:
      device.FillRect({s.offset, size}, color);
      break;
    case ShapeKind::RoundedBox:
      device.FillRoundedRect({s.offset, size}, s.cornerRadius + grow, color);
      break;
    case ShapeKind::Circle:
      device.FillCircle(s.offset, size.x / 2, color);
      break;
    case ShapeKind::Capsule: {
      bool vertical = s.direction == CapsuleDirection::Vertical;
      float radius = (vertical ? size.x : size.y) / 2;
      float length = vertical ? size.y : size.x;
      // A vertical 1 x 3 capsule has radius 0.5 and arc centres 1 above and below the offset.
      // Grown by 0.1 it is 1.2 x 3.2 with the same centres, so the rim is even all round.
      float half = std::max(0.0f, length / 2 - radius);
      Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
      device.FillCapsule(s.offset - axis, s.offset + axis, radius, color);
      break;
    }
    case ShapeKind::Polygon: {
      if (s.points.size() < 3) break;
      if (grow <= 0) {
        std::vector<Vec2> moved;
        for (Vec2 p : s.points) moved.push_back(p + s.offset);
        device.FillPolygon(moved, color);
        break;
      }
      // Outline: push every point out from the centroid.
      Vec2 centroid;
      for (Vec2 p : s.points) centroid += p;
      centroid = centroid / static_cast<float>(s.points.size());
      std::vector<Vec2> grown;
      for (Vec2 p : s.points) grown.push_back(p + s.offset + (p - centroid).Normalized() * grow);
      device.FillPolygon(grown, color);
      break;
    }
  }
}

}  // namespace

void ShapeRenderer::Draw(RenderDevice& device) const {
  if (flipX || flipY) {
    // Multiplying on the right mirrors local points before the current transform applies, so the
    // shape's offset is mirrored too.
    device.SetTransform(device.CurrentTransform() *
                        Transform2D::Scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}));
  }
  if (outlineWidth > 0) DrawShape(device, *this, outlineWidth, outlineColor);
  DrawShape(device, *this, 0, color);
}

ShapeRenderer* AddShapeChild(Object* parent, const std::string& name, ShapeKind shape, Vec2 at, Vec2 size,
                             Color color, const std::string& sortingLayer, int orderInLayer) {
  Object* o = parent->CreateChild(name);
  o->SetLocalPosition(at);
  auto* s = o->AddComponent<ShapeRenderer>();
  s->SetFrameCallsNeeded(false);
  s->shape = shape;
  s->size = size;
  s->color = color;
  s->sortingLayer = sortingLayer;
  s->orderInLayer = orderInLayer;
  return s;
}

}  // namespace rf
