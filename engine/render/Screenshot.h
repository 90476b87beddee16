#pragma once
// PNG files of rendered frames.
#include <string>

namespace rf {

class RenderDevice;
struct PixelBuffer;

class Screenshot {
 public:
  // Writes `pixels` as an opaque PNG at `path`; logs one line and returns false on failure.
  static bool SavePng(const PixelBuffer& pixels, const std::string& path);
  // The device's current target (draw the frame first).
  static bool Capture(RenderDevice& device, const std::string& path);
};

}  // namespace rf
