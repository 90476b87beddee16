#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Sdl.h"
#include "engine/platform/SharedLibrary.h"

namespace rf {
namespace {

// SDL and SDL_ttf are opened when the first device is made, not linked (see SharedLibrary):
// with the display and sound servers' client libraries they bring, they are most of what a
// start would load, and a headless run that draws nothing never needs them (SDL: engine/platform/Sdl.h).
struct TtfApi {
  decltype(&TTF_CloseFont) CloseFont = nullptr;
  decltype(&TTF_FontHeight) FontHeight = nullptr;
  decltype(&TTF_Init) Init = nullptr;
  decltype(&TTF_OpenFont) OpenFont = nullptr;
  decltype(&TTF_Quit) Quit = nullptr;
  decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
  decltype(&TTF_SetFontOutline) SetFontOutline = nullptr;
  decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
  std::string error;  // why it could not be opened; empty when it was
};

const TtfApi& Ttf() {
  static const TtfApi api = [] {
    TtfApi t;
    SharedLibrary library("libSDL2_ttf-2.0.so.0", "the font library");
    library.Resolve("TTF_CloseFont", t.CloseFont);
    library.Resolve("TTF_FontHeight", t.FontHeight);
    library.Resolve("TTF_Init", t.Init);
    library.Resolve("TTF_OpenFont", t.OpenFont);
    library.Resolve("TTF_Quit", t.Quit);
    library.Resolve("TTF_RenderUTF8_Blended", t.RenderUTF8_Blended);
    library.Resolve("TTF_SetFontOutline", t.SetFontOutline);
    library.Resolve("TTF_SizeUTF8", t.SizeUTF8);
    if (!library.Error().empty()) {
      t = TtfApi{};
      t.error = library.Error();
    }
    return t;
  }();
  return api;
}

// Text is rasterised at a whole pixel size. Above 40 px the size snaps to steps of 4 % and the
// texture is stretched by at most 2 %, so a label that pulses or scales in reuses a handful of
// textures instead of making one per frame. Banners are drawn at the size they show up to
// kMaxTextPixels; beyond it they stretch.
constexpr int kMaxTextPixels = 720;
constexpr float kSizeStep = 1.04f;

int QuantizedPixelSize(float pixels) {
  if (pixels <= 40) return std::clamp(static_cast<int>(std::lround(pixels)), 4, kMaxTextPixels);
  float steps = std::round(std::log(pixels / 40) / std::log(kSizeStep));
  int q = static_cast<int>(std::lround(40 * std::pow(kSizeStep, steps)));
  return std::clamp(q, 4, kMaxTextPixels);
}

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  size_t Bytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }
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
  size_t cachedBytes = 0;

  TTF_Font* Font(int pixelSize, bool bold) {
    if (!ttfReady) return nullptr;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (fonts.size() >= 48) {
      for (auto& [k, font] : fonts) Ttf().CloseFont(font);
      fonts.clear();
    }
    const char* path = bold ? kBoldFontPath : kRegularFontPath;
    TTF_Font* font = Ttf().OpenFont(path, pixelSize);
    if (!font) {
      if (!fontFailureLogged) {
        Log::Error(std::string("cannot open font ") + path + ": " + Sdl().GetError() +
                   " (text will not be drawn)");
        fontFailureLogged = true;
      }
      return nullptr;
    }
    fonts[key] = font;
    return font;
  }

  const TextTexture* Find(const std::string& key) {
    if (auto it = index.find(key); it != index.end()) {
      lru.splice(lru.begin(), lru, it->second);
      return &it->second->second;
    }
    return nullptr;
  }

  const TextTexture* Text(const std::string& text, int pixelSize, bool bold) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    if (const TextTexture* found = Find(key)) return found;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    SDL_Surface* surface = Ttf().RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    return Store(key, surface);
  }

  // The letters in `fill` over their outline in `outline`, `outlinePx` wide, in one texture.
  const TextTexture* Outlined(const std::string& text, int pixelSize, bool bold, Color fill, Color outline,
                              int outlinePx) {
    char colours[40];
    std::snprintf(colours, sizeof colours, "\x1f%d\x1f%02x%02x%02x%02x%02x%02x", outlinePx, fill.r, fill.g,
                  fill.b, outline.r, outline.g, outline.b);
    std::string key = text + '\x1f' + std::to_string(pixelSize) + (bold ? 'b' : 'r') + colours;
    if (const TextTexture* found = Find(key)) return found;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    SDL_Surface* inner = Ttf().RenderUTF8_Blended(font, text.c_str(), SDL_Color{fill.r, fill.g, fill.b, 255});
    Ttf().SetFontOutline(font, outlinePx);
    SDL_Surface* outer =
        Ttf().RenderUTF8_Blended(font, text.c_str(), SDL_Color{outline.r, outline.g, outline.b, 255});
    Ttf().SetFontOutline(font, 0);
    if (!inner || !outer) {
      if (inner) Sdl().FreeSurface(inner);
      if (outer) Sdl().FreeSurface(outer);
      return nullptr;
    }
    Sdl().SetSurfaceBlendMode(inner, SDL_BLENDMODE_BLEND);
    SDL_Rect at{outlinePx, outlinePx, inner->w, inner->h};
    Sdl().UpperBlit(inner, nullptr, outer, &at);
    Sdl().FreeSurface(inner);
    return Store(key, outer);
  }

  // Makes a texture of `surface` (and frees it) and keeps it as the most recent entry.
  const TextTexture* Store(const std::string& key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    TextTexture entry;
    entry.texture = Sdl().CreateTextureFromSurface(renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    Sdl().FreeSurface(surface);
    if (!entry.texture) return nullptr;
    Sdl().SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    lru.emplace_front(key, entry);
    index[key] = lru.begin();
    cachedBytes += entry.Bytes();
    // Keep the newest one even when it alone is over the budget.
    while (lru.size() > 1 &&
           (static_cast<int>(lru.size()) > kTextCacheCapacity || cachedBytes > kTextCacheBytes)) {
      cachedBytes -= lru.back().second.Bytes();
      Sdl().DestroyTexture(lru.back().second.texture);
      index.erase(lru.back().first);
      lru.pop_back();
    }
    return &lru.front().second;
  }
};

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
  // The renderer comes from SDL, so the library is there; an older one may lack a function.
  if (!Sdl().error.empty()) {
    Log::Error(Sdl().error + " (nothing will be drawn)");
    return;
  }
  impl_->renderer = renderer;
  if (!Ttf().error.empty()) {
    Log::Error("SDL_ttf failed to start: " + Ttf().error);
  } else if (Ttf().Init() == 0) {
    impl_->ttfReady = true;
  } else {
    Log::Error(std::string("SDL_ttf failed to start: ") + Sdl().GetError());
  }
  Sdl().SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
  for (auto& [key, entry] : impl_->lru) Sdl().DestroyTexture(entry.texture);
  for (auto& [key, font] : impl_->fonts) Ttf().CloseFont(font);
  if (impl_->ttfReady) Ttf().Quit();
}

int SdlRenderDevice::WidthPx() const {
  int w = 0, h = 0;
  if (impl_->renderer) Sdl().GetRendererOutputSize(impl_->renderer, &w, &h);
  return w;
}

int SdlRenderDevice::HeightPx() const {
  int w = 0, h = 0;
  if (impl_->renderer) Sdl().GetRendererOutputSize(impl_->renderer, &w, &h);
  return h;
}

void SdlRenderDevice::Clear(Color color) {
  if (!impl_->renderer) return;
  Sdl().SetRenderDrawColor(impl_->renderer, color.r, color.g, color.b, color.a);
  Sdl().RenderClear(impl_->renderer);
}

void SdlRenderDevice::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  if (!impl_->renderer || impl_->clipEmpty || vertices.empty() || indices.empty()) return;
  auto& out = impl_->vertices;
  out.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    out[i].position = SDL_FPoint{v.position.x, v.position.y};
    out[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
    out[i].tex_coord = SDL_FPoint{0, 0};
  }
  Sdl().RenderGeometry(impl_->renderer, nullptr, out.data(), static_cast<int>(out.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderDevice::ApplyClip(int x, int y, int w, int h) {
  impl_->clipEmpty = false;
  if (!impl_->renderer) return;
  if (w < 0 || h < 0) {
    Sdl().RenderSetClipRect(impl_->renderer, nullptr);
    return;
  }
  if (w == 0 || h == 0) {
    impl_->clipEmpty = true;
    return;
  }
  SDL_Rect rect{x, y, w, h};
  Sdl().RenderSetClipRect(impl_->renderer, &rect);
}

namespace {

// Puts a text texture on the target: `position` (local units, through `m`) is the left end,
// centre or right end of the line by `align`, `pad` texture pixels (an outline) beyond the
// letters on each side; the texture is stretched by `stretch` and tinted by `tint`.
void PutText(SDL_Renderer* renderer, const TextTexture& entry, const Transform2D& m, Vec2 position,
             float stretch, int pad, TextAlign align, Color tint) {
  float scaleY = m.ScaleY();
  float w = entry.width * stretch * (scaleY > 0 ? m.ScaleX() / scaleY : 1);
  float h = entry.height * stretch;
  float inset = pad * stretch;
  float anchorX = align == TextAlign::Left ? inset : (align == TextAlign::Center ? w / 2 : w - inset);
  Vec2 anchor = m.Apply(position);
  SDL_FRect dst{anchor.x - anchorX, anchor.y - h / 2, w, h};
  SDL_FPoint pivot{anchorX, h / 2};
  // Undo the view's y flip to read the turn counter-clockwise in y-up terms; SDL takes
  // degrees clockwise on the screen, which is the same turn negated.
  Transform2D unflipped = Transform2D::Scaling({1, -1}) * m;
  double angle = -unflipped.RotationDegrees();
  Sdl().SetTextureColorMod(entry.texture, tint.r, tint.g, tint.b);
  Sdl().SetTextureAlphaMod(entry.texture, tint.a);
  if (std::fabs(angle) < 0.01) {
    Sdl().RenderCopyF(renderer, entry.texture, nullptr, &dst);
  } else {
    Sdl().RenderCopyExF(renderer, entry.texture, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
  }
}

}  // namespace

void SdlRenderDevice::DrawText(std::string_view text, Vec2 position, float size, Color color, TextAlign align,
                               bool bold) {
  if (text.empty() || impl_->clipEmpty) return;
  Color c = Faded(color);
  if (c.a == 0) return;
  const Transform2D& m = PixelTransform();
  float pixels = size * m.ScaleY();
  if (pixels < 1) return;
  int q = QuantizedPixelSize(pixels);
  const TextTexture* entry = impl_->Text(std::string(text), q, bold);
  if (!entry) return;
  PutText(impl_->renderer, *entry, m, position, pixels / q, 0, align, c);
}

void SdlRenderDevice::DrawOutlinedText(std::string_view text, Vec2 position, float size, Color fill,
                                       Color outline, float outlineWidth, TextAlign align, bool bold) {
  if (text.empty() || impl_->clipEmpty) return;
  Color c = Faded(fill);
  if (c.a == 0) return;
  const Transform2D& m = PixelTransform();
  float pixels = size * m.ScaleY();
  if (pixels < 1) return;
  int q = QuantizedPixelSize(pixels);
  float stretch = pixels / q;
  int outlinePx = std::max(1, static_cast<int>(std::lround(outlineWidth * m.ScaleY() / stretch)));
  const TextTexture* entry = impl_->Outlined(std::string(text), q, bold, fill, outline, outlinePx);
  if (!entry)
    return RenderDevice::DrawOutlinedText(text, position, size, fill, outline, outlineWidth, align, bold);
  // The colours are in the picture; only the fade applies.
  PutText(impl_->renderer, *entry, m, position, stretch, outlinePx, align, Color{255, 255, 255, c.a});
}

Vec2 SdlRenderDevice::MeasureText(std::string_view text, float size, bool bold) {
  float pixels = size * PixelTransform().ScaleY();
  int q = QuantizedPixelSize(pixels > 0 ? pixels : size);
  TTF_Font* font = impl_->Font(q, bold);
  if (!font) return {0.55f * size * static_cast<float>(text.size()), 1.17f * size};
  int w = 0, h = Ttf().FontHeight(font);
  if (!text.empty()) Ttf().SizeUTF8(font, std::string(text).c_str(), &w, &h);
  float unitsPerPixel = size / q;
  return {w * unitsPerPixel, h * unitsPerPixel};
}

bool SdlRenderDevice::ReadPixels(PixelBuffer& out) {
  int w = 0, h = 0;
  if (!impl_->renderer || Sdl().GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w <= 0 || h <= 0)
    return false;
  out.width = w;
  out.height = h;
  out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  if (Sdl().RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
    Log::Error(std::string("cannot read the frame's pixels: ") + Sdl().GetError());
    out = {};
    return false;
  }
  return true;
}

int SdlRenderDevice::CachedTextCount() const { return static_cast<int>(impl_->lru.size()); }

}  // namespace rf
