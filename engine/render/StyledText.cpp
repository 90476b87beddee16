/*
 * Lays out and draws styled text line by line, taking text widths and heights from the device.
 * Text is split at line breaks and optionally wrapped to a width; the resulting lines can then be
 * measured, or drawn as a block around an anchor. Drawing a plain string skips the wrapping.
 */
#include "engine/render/StyledText.h"

#include <algorithm>

namespace rf {
namespace {

// Text without a break, even empty text, gives one line, and a trailing break adds an empty last
// one. A '\r' at the end of a line is dropped.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

void StyledText::DrawLines(RenderDevice& device, const std::vector<std::string>& lines, Vec2 anchor,
                           const TextStyle& style) {
  if (lines.empty()) return;
  float lineHeight = device.MeasureText("Ag", style.size, style.bold).y * style.lineSpacing;
  // y points up, so the first line is highest: three lines of height 10 around anchor 0 sit at 10,
  // 0 and -10.
  float top = anchor.y + lineHeight * (static_cast<float>(lines.size()) - 1) / 2;
  const float w = style.outlineWidth;
  for (size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing but keeps its slot in the block.
    if (lines[i].empty()) continue;
    Vec2 at{anchor.x, top - lineHeight * static_cast<float>(i)};
    if (style.shadowOffset.x != 0 || style.shadowOffset.y != 0) {
      device.DrawText(lines[i], at + style.shadowOffset, style.size, style.shadowColor, style.align,
                      style.bold);
    }
    if (w > 0) {
      device.DrawOutlinedText(lines[i], at, style.size, style.color, style.outlineColor, w, style.align,
                              style.bold);
    } else {
      device.DrawText(lines[i], at, style.size, style.color, style.align, style.bold);
    }
  }
}

void StyledText::Draw(RenderDevice& device, std::string_view text, Vec2 anchor, const TextStyle& style) {
  DrawLines(device, SplitLines(text), anchor, style);
}

std::vector<std::string> StyledText::Lines(RenderDevice& device, std::string_view text,
                                           const TextStyle& style, float maxWidth) {
  std::vector<std::string> paragraphs = SplitLines(text);
  if (maxWidth <= 0) return paragraphs;
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::string current;
    size_t pos = 0;
    bool any = false;
    while (pos <= paragraph.size()) {
      size_t space = paragraph.find(' ', pos);
      if (space == std::string::npos) space = paragraph.size();
      std::string word = paragraph.substr(pos, space - pos);
      pos = space + 1;
      // Runs of spaces yield empty words; skipping them collapses each run to one space when
      // wrapping.
      if (word.empty()) continue;
      std::string candidate = current.empty() ? word : current + " " + word;
      // The first word of a line is taken without measuring, so an overlong one does not leave an
      // empty line before it.
      if (current.empty() || device.MeasureText(candidate, style.size, style.bold).x <= maxWidth) {
        current = std::move(candidate);
      } else {
        lines.push_back(std::move(current));
        current = std::move(word);
      }
      any = true;
    }
    // A paragraph that is empty or only spaces still yields one empty line.
    lines.push_back(any ? current : std::string());
  }
  return lines;
}

Vec2 StyledText::Measure(RenderDevice& device, const std::vector<std::string>& lines,
                         const TextStyle& style) {
  float width = 0;
  for (const std::string& line : lines) {
    width = std::max(width, device.MeasureText(line, style.size, style.bold).x);
  }
  float lineHeight = device.MeasureText("Ag", style.size, style.bold).y * style.lineSpacing;
  // The outline counts on the left and right; the shadow offset is not included.
  return {width + 2 * style.outlineWidth, lineHeight * static_cast<float>(lines.size())};
}

}  // namespace rf
