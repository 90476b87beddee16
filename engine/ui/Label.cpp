/*
 * Draws the text by building a style from the label's fields, splitting the text into lines and,
 * if asked, shrinking the style until they fit. Shrinking acts on the local style, so fontSize and
 * the other fields stay as set.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/render/ColorOps.h"
#include "engine/render/StyledText.h"

namespace rf {

Label::Label() {
  raycastTarget = false;
  size = {300, 60};
}

void Label::Draw(RenderDevice& device) const {
  if (text.empty() || fontSize <= 0) return;
  TextStyle style;
  style.size = fontSize;
  style.color = Tinted(color);
  style.align = alignment;
  style.bold = bold;
  style.outlineWidth = outlineWidth;
  // White with only the alpha of the tinted text colour, so the outline fades with the text and
  // keeps its own hue.
  style.outlineColor = MultiplyColor(outlineColor, Color{255, 255, 255, style.color.a});
  style.shadowOffset = shadowOffset;
  style.shadowColor = MultiplyColor(shadowColor, Color{255, 255, 255, style.color.a});
  style.lineSpacing = lineSpacing;

  float width = std::max(0.0f, size.x);
  std::vector<std::string> lines = StyledText::Lines(device, text, style, wrap ? width : 0);
  if (shrinkToFit) {
    // A few passes: shrinking changes where wrapped lines break.
    for (int pass = 0; pass < 4; ++pass) {
      Vec2 extent = StyledText::Measure(device, lines, style);
      float k = 1;
      if (extent.x > width && extent.x > 0) k = std::min(k, width / extent.x);
      if (extent.y > size.y && extent.y > 0) k = std::min(k, size.y / extent.y);
      if (k >= 0.999f) break;
      // One pass at most halves the size; the next measures again.
      float factor = std::max(k, 0.5f);
      style.size *= factor;
      style.outlineWidth *= factor;
      style.shadowOffset = style.shadowOffset * factor;
      if (wrap) lines = StyledText::Lines(device, text, style, width);
    }
  }
  // The anchor follows the alignment: for width 300 it is -150, 0 or 150.
  float x = alignment == TextAlign::Left ? -width / 2 : (alignment == TextAlign::Right ? width / 2 : 0);
  StyledText::DrawLines(device, lines, {x, 0}, style);
}

}  // namespace rf
