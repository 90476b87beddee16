/*
 * Paints the reward picture from filled shapes centred on the origin, later ones covering earlier
 * ones. All of them scale with one radius, half the shorter side, so a 100 × 60 element gives r =
 * 30.
 */
#include "game/shell/RewardIcon.h"

#include <array>

#include "engine/render/RenderDevice.h"

namespace game {

void RewardIcon::Draw(rf::RenderDevice& device) const {
  float r = std::min(size.x, size.y) * 0.5f;
  // The image's alpha goes into each shade, so a fade reaches all the layers together.
  uint8_t alpha = color.a;
  auto shade = [alpha](uint32_t rgb) { return rf::Color::Rgb(rgb, alpha); };
  switch (kind) {
    case TypeReward::Gem: {
      std::array<rf::Vec2, 5> outline{
          rf::Vec2{0, -r}, {r, r * 0.25f}, {r * 0.55f, r * 0.7f}, {-r * 0.55f, r * 0.7f}, {-r, r * 0.25f}};
      device.FillPolygon(outline, shade(0x2fa7c4));
      std::array<rf::Vec2, 4> facet{
          rf::Vec2{0, -r * 0.85f}, {r * 0.45f, r * 0.25f}, {0, r * 0.65f}, {-r * 0.45f, r * 0.25f}};
      device.FillPolygon(facet, shade(0x8ff0ff));
      break;
    }
    case TypeReward::Stamina: {
      device.FillCircle({0, 0}, r, shade(0x2f6b2a));
      std::array<rf::Vec2, 6> bolt{rf::Vec2{r * 0.15f, r * 0.8f}, {-r * 0.45f, -r * 0.1f},
                                   {-r * 0.05f, -r * 0.1f},       {-r * 0.2f, -r * 0.8f},
                                   {r * 0.45f, r * 0.15f},        {r * 0.05f, r * 0.15f}};
      // The bolt has two inward corners, but its whole outline is visible from the centre, so
      // triangles fanned out from {0, 0} fill it correctly.
      device.FillFan({0, 0}, bolt, shade(0xb8f28a));
      break;
    }
    // Gold, and any kind without a case above, is drawn as the coin.
    default: {
      device.FillCircle({0, 0}, r, shade(0xc98a1b));
      device.FillCircle({0, 0}, r * 0.78f, shade(0xf2c14e));
      device.FillCircle({-r * 0.25f, r * 0.25f}, r * 0.22f, shade(0xfbe3a0));
      break;
    }
  }
}

}  // namespace game
