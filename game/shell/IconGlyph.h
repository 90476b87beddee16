#pragma once
// A small picture drawn with code inside the widget's square: what an item or a button does,
// said without words (a fist for strength, a shield, a heart, a boot for speed, a play mark for
// a video). The glyph is drawn in `color` (the widget's tint) with `shade` for its details.
#include "engine/ui/Widget.h"

namespace game {

enum class Glyph { Fist, Shield, Heart, Boot, Play, Sword };

class IconGlyph : public rf::Widget {
 public:
  IconGlyph() { raycastTarget = false; }
  void Draw(rf::RenderDevice& device) const override;

  Glyph glyph = Glyph::Heart;
  rf::Color shade{0, 0, 0, 110};
};

}  // namespace game
