#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace rf {
namespace {

// Text is rasterised at a whole pixel size. Above 40 px the size snaps to a multiple of 4 and
// the texture is stretched by at most 5 %, so a label that pulses in scale reuses a handful of
// textures instead of making one per frame.
int QuantizedPixelSize(float pixels) {
  int q =
      pixels <= 40 ? static_cast<int>(std::lround(pixels)) : 4 * static_cast<int>(std::lround(pixels / 4));
  return std::clamp(q, 4, 320);
}

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

}  // namespace

struct SdlRenderDevice::Impl {
  SDL_Renderer* renderer = nullptr;
  bool ttfReady = false;
  bool fontFailureLogged = false;
  bool clipEmpty = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  // Least recently used text textures at the back.
  std::list<std::pair<std::string, TextTexture>> lru;
  std::unordered_map<std::string, std::list<std::pair<std::string, TextTexture>>::iterator> index;
  std::vector<SDL_Vertex> vertices;

  TTF_Font* Font(int pixelSize, bool bold) {
    if (!ttfReady) return nullptr;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (fonts.size() >= 48) {
      for (auto& [k, font] : fonts) TTF_CloseFont(font);
      fonts.clear();
    }
    const char* path = bold ? kBoldFontPath : kRegularFontPath;
    TTF_Font* font = TTF_OpenFont(path, pixelSize);
    if (!font) {
      if (!fontFailureLogged) {
        Log::Error(std::string("cannot open font ") + path + ": " + TTF_GetError() +
                   " (text will not be drawn)");
        fontFailureLogged = true;
      }
      return nullptr;
    }
    fonts[key] = font;
    return font;
  }

  const TextTexture* Text(const std::string& text, int pixelSize, bool bold) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    if (auto it = index.find(key); it != index.end()) {
      lru.splice(lru.begin(), lru, it->second);
      return &it->second->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    TextTexture entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    lru.emplace_front(key, entry);
    index[key] = lru.begin();
    while (static_cast<int>(lru.size()) > kTextCacheCapacity) {
      SDL_DestroyTexture(lru.back().second.texture);
      index.erase(lru.back().first);
      lru.pop_back();
    }
    return &lru.front().second;
  }
};

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  if (TTF_Init() == 0) {
    impl_->ttfReady = true;
  } else {
    Log::Error(std::string("SDL_ttf failed to start: ") + TTF_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
  for (auto& [key, entry] : impl_->lru) SDL_DestroyTexture(entry.texture);
  for (auto& [key, font] : impl_->fonts) TTF_CloseFont(font);
  if (impl_->ttfReady) TTF_Quit();
}

int SdlRenderDevice::WidthPx() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return w;
}

int SdlRenderDevice::HeightPx() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return h;
}

void SdlRenderDevice::Clear(Color color) {
  SDL_SetRenderDrawColor(impl_->renderer, color.r, color.g, color.b, color.a);
  SDL_RenderClear(impl_->renderer);
}

void SdlRenderDevice::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  if (impl_->clipEmpty || vertices.empty() || indices.empty()) return;
  auto& out = impl_->vertices;
  out.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    out[i].position = SDL_FPoint{v.position.x, v.position.y};
    out[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
    out[i].tex_coord = SDL_FPoint{0, 0};
  }
  SDL_RenderGeometry(impl_->renderer, nullptr, out.data(), static_cast<int>(out.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlRenderDevice::ApplyClip(int x, int y, int w, int h) {
  impl_->clipEmpty = false;
  if (w < 0 || h < 0) {
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    return;
  }
  if (w == 0 || h == 0) {
    impl_->clipEmpty = true;
    return;
  }
  SDL_Rect rect{x, y, w, h};
  SDL_RenderSetClipRect(impl_->renderer, &rect);
}

void SdlRenderDevice::DrawText(std::string_view text, Vec2 position, float size, Color color, TextAlign align,
                               bool bold) {
  if (text.empty() || impl_->clipEmpty) return;
  Color c = Faded(color);
  if (c.a == 0) return;
  const Transform2D& m = PixelTransform();
  float scaleY = m.ScaleY();
  float scaleX = m.ScaleX();
  float pixels = size * scaleY;
  if (pixels < 1) return;
  int q = QuantizedPixelSize(pixels);
  const TextTexture* entry = impl_->Text(std::string(text), q, bold);
  if (!entry) return;
  float stretch = pixels / q;
  float w = entry->width * stretch * (scaleY > 0 ? scaleX / scaleY : 1);
  float h = entry->height * stretch;
  float anchorX = align == TextAlign::Left ? 0 : (align == TextAlign::Center ? w / 2 : w);
  Vec2 anchor = m.Apply(position);
  SDL_FRect dst{anchor.x - anchorX, anchor.y - h / 2, w, h};
  SDL_FPoint pivot{anchorX, h / 2};
  // Undo the view's y flip to read the turn counter-clockwise in y-up terms; SDL takes
  // degrees clockwise on the screen, which is the same turn negated.
  Transform2D unflipped = Transform2D::Scaling({1, -1}) * m;
  double angle = -unflipped.RotationDegrees();
  SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(entry->texture, c.a);
  if (std::fabs(angle) < 0.01) {
    SDL_RenderCopyF(impl_->renderer, entry->texture, nullptr, &dst);
  } else {
    SDL_RenderCopyExF(impl_->renderer, entry->texture, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
  }
}

Vec2 SdlRenderDevice::MeasureText(std::string_view text, float size, bool bold) {
  float pixels = size * PixelTransform().ScaleY();
  int q = QuantizedPixelSize(pixels > 0 ? pixels : size);
  TTF_Font* font = impl_->Font(q, bold);
  if (!font) return {0.55f * size * static_cast<float>(text.size()), 1.17f * size};
  int w = 0, h = TTF_FontHeight(font);
  if (!text.empty()) TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
  float unitsPerPixel = size / q;
  return {w * unitsPerPixel, h * unitsPerPixel};
}

bool SdlRenderDevice::ReadPixels(PixelBuffer& out) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  out.width = w;
  out.height = h;
  out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
    Log::Error(std::string("cannot read the frame's pixels: ") + SDL_GetError());
    out = {};
    return false;
  }
  return true;
}

int SdlRenderDevice::CachedTextCount() const { return static_cast<int>(impl_->lru.size()); }

}  // namespace rf
