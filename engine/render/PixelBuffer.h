#pragma once
// A copy of a render target's pixels, 8-bit RGBA, rows top to bottom.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace rf {

struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  bool Empty() const { return width <= 0 || height <= 0; }
  // Transparent black outside the buffer.
  Color At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

}  // namespace rf
