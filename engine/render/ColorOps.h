#pragma once
// Colour arithmetic for drawing: tints and fades.
#include <cmath>

#include "engine/core/Math.h"

namespace rf {

// Channel by channel product (a tint); white leaves a colour unchanged.
constexpr Color MultiplyColor(Color x, Color y) {
  auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  return {mul(x.r, y.r), mul(x.g, y.g), mul(x.b, y.b), mul(x.a, y.a)};
}

// Alpha times `factor` (0..1).
inline Color ScaleAlpha(Color c, float factor) {
  float f = factor < 0 ? 0 : (factor > 1 ? 1 : factor);
  return c.WithAlpha(static_cast<uint8_t>(std::lround(c.a * f)));
}

}  // namespace rf
