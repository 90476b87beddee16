#pragma once
// The render device on an SDL_Renderer: a window's renderer, or a software renderer on a
// surface (headless screenshots, tests). Shapes go through SDL_RenderGeometry; text through
// SDL2_ttf with the DejaVu fonts, rendered white once per (text, size, weight) and tinted per
// draw, so fades and colour changes do not fill the cache.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;

namespace rf {

class SdlRenderDevice final : public RenderDevice {
 public:
  // Does not own `renderer`; destroy the device before the renderer.
  explicit SdlRenderDevice(SDL_Renderer* renderer);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  int WidthPx() const override;
  int HeightPx() const override;
  void Clear(Color color) override;
  void DrawText(std::string_view text, Vec2 position, float size, Color color, TextAlign align,
                bool bold) override;
  void DrawOutlinedText(std::string_view text, Vec2 position, float size, Color fill, Color outline,
                        float outlineWidth, TextAlign align, bool bold) override;
  Vec2 MeasureText(std::string_view text, float size, bool bold) override;
  bool ReadPixels(PixelBuffer& out) override;

  // Cached text textures (tests, diagnostics).
  int CachedTextCount() const;
  static constexpr int kTextCacheCapacity = 256;
  // Pixels of the cached text textures, in bytes: big banners push older text out.
  static constexpr size_t kTextCacheBytes = size_t{48} << 20;

  static constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

 protected:
  void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) override;
  void ApplyClip(int x, int y, int w, int h) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rf
