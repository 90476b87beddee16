#pragma once
// Text with a style: size, colour, alignment, weight, outline, drop shadow, several lines.
// Shared by the UI label and world-space text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace rf {

struct TextStyle {
  float size = 32;  // font size in local units
  Color color;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  float outlineWidth = 0;  // local units; 0 = none
  Color outlineColor{0, 0, 0, 255};
  Vec2 shadowOffset;  // local units; zero = no shadow
  Color shadowColor{0, 0, 0, 140};
  float lineSpacing = 1;  // times the font's line height
};

class StyledText {
 public:
  // Draws `lines` as a block whose middle is at `anchor.y`; each line is placed at
  // `anchor.x` by the style's alignment.
  static void DrawLines(RenderDevice& device, const std::vector<std::string>& lines, Vec2 anchor,
                        const TextStyle& style);
  // One string; '\n' breaks lines.
  static void Draw(RenderDevice& device, std::string_view text, Vec2 anchor, const TextStyle& style);
  // Splits at '\n' and, when maxWidth > 0, between words so each line fits maxWidth (a word
  // longer than the width gets a line of its own).
  static std::vector<std::string> Lines(RenderDevice& device, std::string_view text, const TextStyle& style,
                                        float maxWidth);
  // Width of the widest line and height of the block.
  static Vec2 Measure(RenderDevice& device, const std::vector<std::string>& lines, const TextStyle& style);
};

}  // namespace rf
