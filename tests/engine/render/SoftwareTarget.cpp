/*
 * Lets tests draw with SDL's software renderer into a 32-bit surface in memory and read the pixels
 * back. The constructor builds surface, renderer and device in turn, each only if the one before
 * it exists, so one failure leaves the device null and Ok() false. Device, RenderScenes and Pixels
 * dereference that pointer, so Ok() must be checked first.
 */
#include "tests/engine/render/SoftwareTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/RenderPass.h"

namespace rf::testing {

struct SoftwareTarget::Surface {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The renderer draws into the surface, so it goes first.
  ~Surface() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

SoftwareTarget::SoftwareTarget(int widthPx, int heightPx)
    : surface_(std::make_unique<Surface>()), width_(widthPx), height_(heightPx) {
  surface_->surface = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_->surface) surface_->renderer = SDL_CreateSoftwareRenderer(surface_->surface);
  if (surface_->renderer) device_ = std::make_unique<SdlRenderDevice>(surface_->renderer);
}

SoftwareTarget::~SoftwareTarget() { device_.reset(); }

void SoftwareTarget::RenderScenes() { RenderPass::Render(*device_, width_, height_); }

PixelBuffer SoftwareTarget::Pixels() {
  PixelBuffer pixels;
  device_->ReadPixels(pixels);
  return pixels;
}

bool Near(Color a, Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

PixelBox Changed(const PixelBuffer& pixels, Color background, int tolerance) {
  // Starts inside out, so the first differing pixel sets all four sides.
  PixelBox box{pixels.width, pixels.height, -1, -1};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (Near(pixels.At(x, y), background, tolerance)) continue;
      box.minX = std::min(box.minX, x);
      box.minY = std::min(box.minY, y);
      box.maxX = std::max(box.maxX, x);
      box.maxY = std::max(box.maxY, y);
    }
  }
  // Nothing differed: the default box has width 0 - 0 + -1 + 1 = 0.
  if (box.maxX < 0) return PixelBox{};
  return box;
}

}  // namespace rf::testing
