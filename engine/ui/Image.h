#pragma once
// A coloured UI shape: a rectangle with optionally rounded corners, or an ellipse; an
// optional border; an optional vertical gradient; and a fill amount that shows only part of
// it (a loading bar fills from the left, a cooldown fills round from the top clockwise).
// The alpha of `color` fades all of it, border and gradient included.
#include "engine/ui/Widget.h"

namespace rf {

enum class ImageShape { Rectangle, Ellipse };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Widget {
 public:
  void Draw(RenderDevice& device) const override;

  ImageShape shape = ImageShape::Rectangle;
  float cornerRadius = 0;  // canvas units, rectangles only
  float borderWidth = 0;   // drawn inside the edge, always whole; 0 = none
  Color borderColor{0, 0, 0, 255};
  // 0..1 of the shape shown: Horizontal from the left, Vertical from the bottom, Radial360
  // clockwise from the top.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  // When set, the body runs from `color` at the top to `gradientBottom` at the bottom.
  bool gradient = false;
  Color gradientBottom{0, 0, 0, 255};
};

}  // namespace rf
