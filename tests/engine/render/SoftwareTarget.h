#pragma once
// A render target in memory for tests: a software renderer on an SDL surface.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SdlRenderDevice.h"

namespace rf::testing {

class SoftwareTarget {
 public:
  SoftwareTarget(int widthPx, int heightPx);
  ~SoftwareTarget();

  bool Ok() const { return device_ != nullptr; }
  SdlRenderDevice& Device() { return *device_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Draws the loaded scenes (RenderPass) at this size.
  void RenderScenes();
  PixelBuffer Pixels();

 private:
  struct Surface;
  std::unique_ptr<Surface> surface_;
  std::unique_ptr<SdlRenderDevice> device_;
  int width_;
  int height_;
};

// Colours within `tolerance` per channel (alpha ignored).
bool Near(Color a, Color b, int tolerance = 3);
// Pixel box of everything that differs from `background` (width 0 when none).
struct PixelBox {
  int minX = 0, minY = 0, maxX = -1, maxY = -1;
  int Width() const { return maxX - minX + 1; }
  int Height() const { return maxY - minY + 1; }
  bool Empty() const { return maxX < minX; }
};
PixelBox Changed(const PixelBuffer& pixels, Color background, int tolerance = 8);

}  // namespace rf::testing
