#pragma once
// Where drawing goes. Drawables call the shape and text operations in their own local units;
// the device maps them through the current transform (local -> view units: world metres or
// canvas units, y up) and the current view (view units -> pixels, y down). Colours carry alpha
// and blend over what is there; the device's opacity multiplies every alpha.
//
// Every filled shape is tessellated here into triangles and handed to one primitive,
// DrawTriangles, so a back end only has to draw coloured triangles, text and clip rectangles.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Transform2D.h"

namespace rf {

enum class TextAlign { Left, Center, Right };

// View units -> pixels: `center` (view units) lands on `pixelCenter`; one unit is
// `pixelsPerUnit` pixels; y grows up in view units and down in pixels.
struct View {
  Vec2 center;
  float pixelsPerUnit = 1;
  Vec2 pixelCenter;

  Vec2 ToPixels(Vec2 units) const {
    return {pixelCenter.x + (units.x - center.x) * pixelsPerUnit,
            pixelCenter.y - (units.y - center.y) * pixelsPerUnit};
  }
  Vec2 ToUnits(Vec2 pixels) const {
    return {center.x + (pixels.x - pixelCenter.x) / pixelsPerUnit,
            center.y - (pixels.y - pixelCenter.y) / pixelsPerUnit};
  }
  Transform2D Matrix() const {
    return {pixelsPerUnit,
            0,
            0,
            -pixelsPerUnit,
            pixelCenter.x - center.x * pixelsPerUnit,
            pixelCenter.y + center.y * pixelsPerUnit};
  }
};

class RenderDevice {
 public:
  struct Vertex {
    Vec2 position;  // pixels
    Color color;
  };

  virtual ~RenderDevice() = default;

  // Size of the render target in pixels.
  virtual int WidthPx() const = 0;
  virtual int HeightPx() const = 0;

  // Fills the whole target (ignores view, transform and clip).
  virtual void Clear(Color color) = 0;

  void SetView(const View& view);
  const View& CurrentView() const { return view_; }
  // Local units -> view units for the following calls.
  void SetTransform(const Transform2D& transform);
  void ResetTransform() { SetTransform(Transform2D::Identity()); }
  const Transform2D& CurrentTransform() const { return transform_; }
  // Local units -> pixels (view * transform).
  const Transform2D& PixelTransform() const { return toPixels_; }
  // Multiplies the alpha of everything drawn, 0..1.
  void SetOpacity(float opacity) { opacity_ = Clamp01(opacity); }
  float Opacity() const { return opacity_; }

  // Shapes, in local units. `rect` is centre and full size.
  void FillRect(const Rect& rect, Color color);
  void FillRoundedRect(const Rect& rect, float radius, Color color);
  // A band of `width` inside the edge of the rounded rectangle (a border).
  void StrokeRoundedRect(const Rect& rect, float radius, float width, Color color);
  void FillCircle(Vec2 center, float radius, Color color);
  void FillEllipse(Vec2 center, Vec2 radii, Color color);
  // Convex polygon, either winding.
  void FillPolygon(std::span<const Vec2> points, Color color);
  // A convex polygon coloured from `top` at y = topY to `bottom` at y = bottomY (local units).
  void FillPolygonGradient(std::span<const Vec2> points, Color top, Color bottom, float topY, float bottomY);
  // The band between two outlines with the same number of points (ShapePoints' insets).
  void FillRing(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color);
  // A polygon every point of which is visible from `center` (stars, pies): a fan around it.
  void FillFan(Vec2 center, std::span<const Vec2> points, Color color);
  void FillCapsule(Vec2 a, Vec2 b, float radius, Color color);
  void DrawLine(Vec2 a, Vec2 b, float width, Color color);
  void DrawPolyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
  void FillVerticalGradient(const Rect& rect, Color top, Color bottom);
  void FillHorizontalGradient(const Rect& rect, Color left, Color right);

  // Text on one line. `position` is the left end, centre or right end of the line (by
  // `align`), vertically at the middle of the line. `size` is the font size in local units.
  virtual void DrawText(std::string_view text, Vec2 position, float size, Color color, TextAlign align,
                        bool bold) = 0;
  // The same with an outline `outlineWidth` local units wide around the letters, drawn as one
  // picture so that a half-transparent label shows no doubled edges. The default draws the
  // outline as eight shifted copies under the fill.
  virtual void DrawOutlinedText(std::string_view text, Vec2 position, float size, Color fill, Color outline,
                                float outlineWidth, TextAlign align, bool bold);
  // Width and line height of `text` in the same units as `size`.
  virtual Vec2 MeasureText(std::string_view text, float size, bool bold) = 0;

  // Restricts drawing to the bounding box of `rect` (local units) until ClearClip.
  void SetClip(const Rect& rect);
  void ClearClip();

  // Copies the target's pixels; false when the back end cannot.
  virtual bool ReadPixels(PixelBuffer& out) = 0;

  // The local->pixel scale (largest axis), for choosing segment counts and text sizes.
  float PixelScale() const;
  // Segments per corner for a rounded corner of `radius` local units.
  int CornerSegments(float radius) const;

 protected:
  // Coloured triangles in pixels; `indices` three per triangle.
  virtual void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  // Pixel rectangle, or none when w < 0.
  virtual void ApplyClip(int x, int y, int w, int h) = 0;

  Color Faded(Color color) const;

 private:
  // A rectangle whose corners carry their own colours (gradients).
  void FillQuad(const Rect& rect, Color topLeft, Color topRight, Color bottomRight, Color bottomLeft);
  void FillConvexLocal(std::span<const Vec2> points, Color color);

  View view_;
  Transform2D transform_;
  Transform2D toPixels_ = view_.Matrix();
  float opacity_ = 1;
  bool clipActive_ = false;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Vec2> scratch_;
  std::vector<Vec2> scratch2_;
};

}  // namespace rf
