/*
 * Draws the pictures of the reward screens from shapes and text, and hangs some of them under
 * other objects. The badge, the marks and the gift box are laid out around the widget's centre
 * with y pointing up, in fractions of `size`, so they scale with the widget. They take only the
 * alpha of `color` and multiply it into their own colours, which is how a fade reaches the whole
 * picture. Later shapes cover earlier ones, so the order of the draw calls is part of the picture.
 * AddMarkCover and AddRewardPicture create the child object, choose the widget and set its size.
 */
#include "game/economy/RewardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Image.h"
#include "game/shell/RewardIcon.h"

namespace game {
namespace {

rf::Color WithAlpha(rf::Color c, uint8_t alpha) {
  // The product is computed as int, so it cannot overflow a byte before the division. 255 leaves
  // the colour's alpha as it was, and two halves multiply: 128 * 128 / 255 gives 64.
  c.a = static_cast<uint8_t>(c.a * alpha / 255);
  return c;
}

}  // namespace

rf::Color VipBadge::RankColor(int rank) {
  static constexpr std::array<uint32_t, 6> metals{0x8a93a6, 0xc7844a, 0xcfd8e3, 0xf2c14e, 0x3fd69a, 0xb47cf0};
  // The clamp keeps the index inside the six entries: rank 7 gets the last metal and rank -1 the
  // first. Draw clamps the colour alone; its pips and number use `rank` as it stands.
  return rf::Color::Rgb(metals[static_cast<size_t>(std::clamp(rank, 0, 5))]);
}

void VipBadge::Draw(rf::RenderDevice& device) const {
  float w = size.x * 0.5f;
  float h = size.y * 0.5f;
  uint8_t a = color.a;
  rf::Color metal = WithAlpha(RankColor(rank), a);
  // The blend is made from the opaque metal and the fade is applied afterwards, so the three
  // shades fade by the same factor.
  rf::Color dark = WithAlpha(rf::Color::Lerp(RankColor(rank), rf::Color{0, 0, 0, 255}, 0.45f), a);
  rf::Color light = WithAlpha(rf::Color::Lerp(RankColor(rank), rf::Color{255, 255, 255, 255}, 0.5f), a);
  // A shield: flat top with cut corners, sides running down to a point.
  std::array<rf::Vec2, 7> outer{rf::Vec2{-w * 0.8f, h}, {w * 0.8f, h}, {w, h * 0.75f},
                                {w, -h * 0.1f},         {0, -h},       {-w, -h * 0.1f},
                                {-w, h * 0.75f}};
  device.FillPolygon(outer, dark);
  std::array<rf::Vec2, 7> inner;
  // Scaling about the centre shrinks the shield evenly, and the dark outer shape stays visible
  // around it as a rim.
  for (size_t i = 0; i < outer.size(); ++i) inner[i] = outer[i] * 0.84f;
  device.FillPolygonGradient(inner, light, metal, h, -h);
  // Rank pips along the top edge.
  for (int i = 0; i < rank; ++i) {
    // Centres the row whatever the rank: with rank 3 the factors are -1, 0 and 1, so the stars
    // stand at -0.3w, 0 and 0.3w. Rank 0 draws none.
    float x = (static_cast<float>(i) - (rank - 1) * 0.5f) * w * 0.3f;
    rf::ProceduralArt::Star(device, {x, h * 0.62f}, w * 0.13f, WithAlpha(rf::Color::Rgb(0xfff4c2), a));
  }
  rf::Color ink = WithAlpha(rf::Color::Rgb(0x1b2233), a);
  device.DrawText("VIP", {0, h * 0.18f}, h * 0.42f, ink, rf::TextAlign::Center, true);
  device.DrawText(std::to_string(rank), {0, -h * 0.38f}, h * 0.6f, ink, rf::TextAlign::Center, true);
}

void MarkIcon::Draw(rf::RenderDevice& device) const {
  // The shorter side sets the radius, so a mark in an oblong widget stays undistorted and fits
  // inside it.
  float r = std::min(size.x, size.y) * 0.5f;
  uint8_t a = color.a;
  auto shade = [a](uint32_t rgb) { return rf::Color::Rgb(rgb, a); };
  switch (kind) {
    case MarkKind::Check: {
      device.FillCircle({0, 0}, r, shade(0x2f9e44));
      device.FillCircle({0, 0}, r * 0.82f, shade(0x51cf66));
      std::array<rf::Vec2, 3> tick{rf::Vec2{-r * 0.45f, 0}, {-r * 0.1f, -r * 0.38f}, {r * 0.5f, r * 0.35f}};
      device.DrawPolyline(tick, r * 0.22f, shade(0xffffff));
      break;
    }
    case MarkKind::Lock: {
      // The shackle goes first: its legs start at 0.1r, and the body drawn next reaches up to 0.2r
      // and hides their lower ends.
      device.FillCapsule({-r * 0.32f, r * 0.1f}, {-r * 0.32f, r * 0.45f}, r * 0.1f, shade(0xcfd8e3));
      device.FillCapsule({r * 0.32f, r * 0.1f}, {r * 0.32f, r * 0.45f}, r * 0.1f, shade(0xcfd8e3));
      device.DrawLine({-r * 0.32f, r * 0.45f}, {0, r * 0.72f}, r * 0.2f, shade(0xcfd8e3));
      device.DrawLine({0, r * 0.72f}, {r * 0.32f, r * 0.45f}, r * 0.2f, shade(0xcfd8e3));
      device.FillRoundedRect({{0, -r * 0.3f}, {r * 1.3f, r * 1.0f}}, r * 0.16f, shade(0x8a93a6));
      device.FillRoundedRect({{0, -r * 0.25f}, {r * 1.15f, r * 0.8f}}, r * 0.12f, shade(0xb9c2d0));
      device.FillCircle({0, -r * 0.22f}, r * 0.14f, shade(0x3a4763));
      break;
    }
    case MarkKind::Play: {
      device.FillRoundedRect({{0, 0}, {r * 2, r * 1.5f}}, r * 0.3f, shade(0xe03131));
      std::array<rf::Vec2, 3> play{rf::Vec2{-r * 0.3f, r * 0.4f}, {r * 0.45f, 0}, {-r * 0.3f, -r * 0.4f}};
      device.FillPolygon(play, shade(0xffffff));
      break;
    }
    case MarkKind::Hero: {
      device.FillCircle({0, 0}, r, shade(0x5f3dc4));
      device.FillCircle({0, r * 0.25f}, r * 0.34f, shade(0xf4f1e8));
      device.FillCapsule({-r * 0.3f, -r * 0.45f}, {r * 0.3f, -r * 0.45f}, r * 0.3f, shade(0xf4f1e8));
      break;
    }
    case MarkKind::Exp: {
      // The same star is drawn twice, the second at 0.78 of the radius, which leaves the darker
      // one showing as an outline.
      rf::ProceduralArt::Star(device, {0, 0}, r, shade(0x3d6fb6), 5, 0.55f);
      rf::ProceduralArt::Star(device, {0, 0}, r * 0.78f, shade(0x74a7f0), 5, 0.55f);
      device.DrawText("XP", {0, -r * 0.05f}, r * 0.62f, shade(0xffffff), rf::TextAlign::Center, true);
      break;
    }
  }
}

void GiftBox::Draw(rf::RenderDevice& device) const {
  float w = size.x * 0.5f;
  float h = size.y * 0.5f;
  uint8_t a = color.a;
  // Values outside 0 to 1, such as an overshooting animation, are cut here, so the alphas below
  // stay within a byte and the lid within its travel.
  float open = std::clamp(openness, 0.0f, 1.0f);
  if (open > 0 && rays) {
    // The light strengthens with the opening and fades with the widget: half open at full alpha
    // gives 90 * 0.5 = 45. The rays reach 2.2 half-widths, beyond the widget's own box.
    rf::ProceduralArt::Rays(device, {0, h * 0.1f}, w * 2.2f, 14, raysDegrees,
                            rf::Color{255, 236, 160, static_cast<uint8_t>(90 * open * a / 255)});
    device.FillCircle({0, h * 0.1f}, w * 0.9f * open,
                      rf::Color{255, 246, 210, static_cast<uint8_t>(120 * open * a / 255)});
  }
  // Comes after the light and before the box, so a widget with raysOnly draws nothing at all while
  // it is closed or when `rays` is false.
  if (raysOnly) return;
  rf::Color wrap = WithAlpha(tint, a);
  rf::Color wrapDark = WithAlpha(rf::Color::Lerp(tint, rf::Color{0, 0, 0, 255}, 0.35f), a);
  rf::Color ribbon = rf::Color::Rgb(0xf2c14e, a);
  // The body.
  rf::Rect body{{0, -h * 0.35f}, {w * 1.6f, h * 1.1f}};
  device.FillVerticalGradient(body, wrap, wrapDark);
  device.FillRect({{0, -h * 0.35f}, {w * 0.28f, h * 1.1f}}, ribbon);
  // The lid rises and tips back as the box opens.
  rf::Transform2D saved = device.CurrentTransform();
  float lift = h * 0.7f * open;
  float tilt = 25.0f * open;
  // The lid's transform is multiplied onto the current one, so it moves within the widget's own
  // placement. Closed, the lid is centred at 0.3h without tilt; fully open it is at 1.0h, 0.3w to
  // the right and turned by 25 degrees. The bow is drawn under the same transform and travels with
  // the lid.
  device.SetTransform(saved * rf::Transform2D::FromTrs({w * 0.3f * open, h * 0.3f + lift}, tilt, {1, 1}));
  device.FillVerticalGradient({{0, 0}, {w * 1.8f, h * 0.36f}}, wrap, wrapDark);
  device.FillRect({{0, 0}, {w * 0.3f, h * 0.36f}}, ribbon);
  // The bow.
  device.FillEllipse({-w * 0.28f, h * 0.3f}, {w * 0.3f, h * 0.16f}, ribbon);
  device.FillEllipse({w * 0.28f, h * 0.3f}, {w * 0.3f, h * 0.16f}, ribbon);
  device.FillCircle({0, h * 0.24f}, w * 0.12f, rf::Color::Rgb(0xc98a1b, a));
  // Puts the caller's transform back; without this, whatever is drawn next on the device would
  // inherit the lid's shift and tilt.
  device.SetTransform(saved);
}

void RingFrame::Draw(rf::RenderDevice& device) const {
  device.StrokeRoundedRect(LocalRect(), radius, width, Tinted(color));
}

rf::Object* AddMarkCover(rf::Object* card, const std::string& name, rf::Vec2 size, uint8_t veil,
                         MarkKind kind, float markSize, rf::Vec2 markPosition) {
  rf::Object* cover = card->CreateChild(name);
  auto* image = cover->AddComponent<rf::Image>();
  image->size = size;
  image->color = rf::Color{10, 14, 24, veil};
  image->cornerRadius = 18;
  // The veil lies over the card but takes no pointer input; MarkIcon turns its own off in its
  // constructor.
  image->raycastTarget = false;
  // The mark is a child of the cover, so hiding the returned object hides both. Kinds other than
  // Lock get the name "Tick", which matters to code that looks the child up by name.
  rf::Object* markObject = cover->CreateChild(kind == MarkKind::Lock ? "Lock" : "Tick");
  markObject->SetLocalPosition(markPosition);
  auto* mark = markObject->AddComponent<MarkIcon>();
  mark->kind = kind;
  mark->size = {markSize, markSize};
  return cover;
}

rf::Widget* AddRewardPicture(rf::Object* parent, const std::string& name, TypeReward kind, rf::Vec2 position,
                             float size) {
  rf::Object* object = parent->CreateChild(name);
  object->SetLocalPosition(position);
  rf::Widget* widget = nullptr;
  // Hero and Exp are drawn by MarkIcon; the remaining kinds go to RewardIcon. The caller gets the
  // common base and need not know which one was made.
  if (kind == TypeReward::Hero || kind == TypeReward::Exp) {
    auto* mark = object->AddComponent<MarkIcon>();
    mark->kind = kind == TypeReward::Hero ? MarkKind::Hero : MarkKind::Exp;
    widget = mark;
  } else {
    auto* icon = object->AddComponent<RewardIcon>();
    icon->kind = kind;
    icon->raycastTarget = false;
    widget = icon;
  }
  widget->size = {size, size};
  return widget;
}

}  // namespace game
