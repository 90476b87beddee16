/*
 * Tints a copy of the style before drawing: the fill takes the drawable's whole colour, outline
 * and shadow only its alpha.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/ColorOps.h"

namespace rf {

void TextRenderer::Draw(RenderDevice& device) const {
  TextStyle s = style;
  s.color = MultiplyColor(s.color, color);
  s.outlineColor = MultiplyColor(s.outlineColor, Color{255, 255, 255, color.a});
  s.shadowColor = MultiplyColor(s.shadowColor, Color{255, 255, 255, color.a});
  StyledText::Draw(device, text, {0, 0}, s);
}

}  // namespace rf
