#pragma once
// Text in the world (damage numbers over fighters), in its object's local units.
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/StyledText.h"

namespace rf {

class TextRenderer : public Drawable {
 public:
  TextRenderer() {
    sortingLayer = "Effects";
    style.size = 0.5f;
  }
  void Draw(RenderDevice& device) const override;

  std::string text;
  // `style.color` is multiplied by the drawable's `color` (white: unchanged).
  TextStyle style;
};

}  // namespace rf
