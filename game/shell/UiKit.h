#pragma once
// Builders for the game's screens, so every panel shares one look: dark blue panels with a
// gold edge, bold light text, rounded buttons that tint and sink when pressed.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace rf {
class Object;
class Image;
class Label;
class Button;
}  // namespace rf

namespace game {
class IconGlyph;
enum class Glyph;
}  // namespace game

namespace game::ui {

struct Palette {
  static constexpr rf::Color kBackgroundTop = rf::Color::Rgb(0x1f3358);
  static constexpr rf::Color kBackgroundBottom = rf::Color::Rgb(0x0a0f1e);
  static constexpr rf::Color kPanel = rf::Color::Rgb(0x23314d);
  static constexpr rf::Color kPanelEdge = rf::Color::Rgb(0xf2c14e);
  static constexpr rf::Color kText = rf::Color::Rgb(0xf4f1e8);
  static constexpr rf::Color kTextDim = rf::Color::Rgb(0xa9b4c8);
  static constexpr rf::Color kGold = rf::Color::Rgb(0xf2c14e);
  static constexpr rf::Color kGem = rf::Color::Rgb(0x4fd1e8);
  static constexpr rf::Color kStamina = rf::Color::Rgb(0x7ed957);
  static constexpr rf::Color kAction = rf::Color::Rgb(0xe4572e);
  static constexpr rf::Color kCalm = rf::Color::Rgb(0x3d6fb6);
  static constexpr rf::Color kDim{0, 0, 0, 160};
};

// A child object holding an Image.
// A health ratio as the bars print it: "100%" only when full, "0%" only when empty, and a
// whole percent in between that never rounds a living fighter down to 0 or a hurt one up to
// 100. Not a number reads as empty.
std::string PercentText(float ratio);

// A code-drawn picture (IconGlyph) `side` canvas units square.
IconGlyph* AddGlyph(rf::Object* parent, const std::string& name, Glyph glyph, rf::Vec2 position, float side,
                    rf::Color color);

rf::Image* AddImage(rf::Object* parent, const std::string& name, rf::Vec2 position, rf::Vec2 size,
                    rf::Color color, float cornerRadius = 0);
// The same image on an existing object.
rf::Image* PutImage(rf::Object* object, rf::Vec2 size, rf::Color color, float cornerRadius = 0);
// A rounded panel with a gold edge.
rf::Image* AddPanel(rf::Object* parent, const std::string& name, rf::Vec2 position, rf::Vec2 size);
// A label; `width` 0 takes 1200 canvas units.
rf::Label* AddLabel(rf::Object* parent, const std::string& name, const std::string& text, rf::Vec2 position,
                    float fontSize, rf::Color color = Palette::kText, bool bold = false, float width = 0);
// A rounded button with a caption, calling `onClick`.
rf::Button* AddButton(rf::Object* parent, const std::string& name, const std::string& caption,
                      rf::Vec2 position, rf::Vec2 size, rf::Color fill, std::function<void()> onClick);
// A full-screen image behind everything else of `parent`: a gradient, or a flat dim that also
// catches pointers so what lies under a pop-up cannot be pressed.
rf::Image* AddBackground(rf::Object* parent, rf::Color top, rf::Color bottom);
rf::Image* AddDimmer(rf::Object* parent);

}  // namespace game::ui
