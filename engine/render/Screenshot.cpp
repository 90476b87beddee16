#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"

namespace rf {

bool Screenshot::SavePng(const PixelBuffer& pixels, const std::string& path) {
  if (pixels.Empty() || pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) {
    Log::Error("screenshot " + path + ": no pixels to save");
    return false;
  }
  // The frame is what the player saw: force alpha to opaque so viewers do not show the
  // blended-over transparency of the target.
  std::vector<uint8_t> opaque = pixels.rgba;
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), pixels.width, pixels.height, 32,
                                                            pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("screenshot " + path + ": " + SDL_GetError());
    return false;
  }
  int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) {
    Log::Error("screenshot " + path + ": cannot write the file: " + IMG_GetError());
    return false;
  }
  return true;
}

bool Screenshot::Capture(RenderDevice& device, const std::string& path) {
  PixelBuffer pixels;
  if (!device.ReadPixels(pixels)) {
    Log::Error("screenshot " + path + ": cannot read the frame");
    return false;
  }
  return SavePng(pixels, path);
}

}  // namespace rf
