#pragma once
// A saved screenshot read back for tests: how many pixels lie near a colour, per third of the
// width (left, middle, right), sampled every second pixel.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace testsupport {

// Pixels of the picture near a colour, per third of the width (left, middle, right).
struct Census {
  int thirds[3] = {0, 0, 0};
  int Total() const { return thirds[0] + thirds[1] + thirds[2]; }
};

class Picture {
 public:
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      image_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (image_) SDL_FreeSurface(image_);
  }
  bool Ok() const { return image_ != nullptr; }
  int Width() const { return image_->w; }
  int Height() const { return image_->h; }

  Census Near(uint32_t rgb, int tolerance = 12) const {
    Census census;
    for (int y = 0; y < image_->h; y += 2) {
      for (int x = 0; x < image_->w; x += 2) {
        const uint8_t* p = Pixel(x, y);
        if (std::abs(p[0] - static_cast<int>(rgb >> 16 & 255)) <= tolerance &&
            std::abs(p[1] - static_cast<int>(rgb >> 8 & 255)) <= tolerance &&
            std::abs(p[2] - static_cast<int>(rgb & 255)) <= tolerance) {
          ++census.thirds[std::min(2, 3 * x / image_->w)];
        }
      }
    }
    return census;
  }

 private:
  const uint8_t* Pixel(int x, int y) const {
    return static_cast<const uint8_t*>(image_->pixels) + y * image_->pitch + x * 4;
  }
  SDL_Surface* image_ = nullptr;
};

}  // namespace testsupport
