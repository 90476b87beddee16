#pragma once
// A five-pointed star drawn with shapes: a dark rim, a gold body with a lighter upper half, or
// the empty socket of a star not earned. `color` tints and fades all of it.
#include "engine/ui/Widget.h"

namespace game {

class StarShape : public rf::Widget {
 public:
  rf::Color fill = rf::Color::Rgb(0xf2c14e);
  rf::Color shine = rf::Color::Rgb(0xffe89a);
  rf::Color rim = rf::Color::Rgb(0x6b3f0c);
  float innerRatio = 0.46f;  // inner radius over outer radius
  float rimWidth = 0.1f;     // part of the radius

  void Draw(rf::RenderDevice& device) const override;
};

}  // namespace game
