#pragma once
// UI text inside the widget's rectangle: aligned left, centre or right, centred vertically,
// optionally wrapped at the rectangle's width and shrunk to fit it.
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Widget.h"

namespace rf {

class Label : public Widget {
 public:
  Label();
  void Draw(RenderDevice& device) const override;
  // An empty label shows nothing.
  bool ShownSize(Vec2& shown) const override { return !text.empty() && Widget::ShownSize(shown); }

  std::string text;
  float fontSize = 32;  // canvas units
  TextAlign alignment = TextAlign::Center;
  bool bold = false;
  float outlineWidth = 0;  // canvas units; 0 = none
  Color outlineColor{0, 0, 0, 255};
  Vec2 shadowOffset;  // canvas units; zero = none
  Color shadowColor{0, 0, 0, 140};
  float lineSpacing = 1;
  // Break lines between words to fit the width ('\n' always breaks).
  bool wrap = false;
  // Draw smaller when the text would not fit the rectangle.
  bool shrinkToFit = false;
};

}  // namespace rf
