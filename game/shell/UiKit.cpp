/*
 * Builds screen parts by creating child objects and attaching configured components to them.
 * Panels, backgrounds and dimmers are made through AddImage, which relies on PutImage; a button
 * puts its image on its own object and its caption on a child made by AddLabel. Callers get the
 * component back and reach the new object through its Owner().
 */
#include "game/shell/UiKit.h"

#include "game/shell/IconGlyph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game::ui {
namespace {
// Dimmers are larger than any screen shape the canvas can show, so they always cover.
constexpr rf::Vec2 kFullScreen{4000, 2400};
}  // namespace

// Leaves the object's position alone, so AddImage and AddButton place the object themselves first.
rf::Image* PutImage(rf::Object* object, rf::Vec2 size, rf::Color color, float cornerRadius) {
  auto* image = object->AddComponent<rf::Image>();
  image->size = size;
  image->color = color;
  image->cornerRadius = cornerRadius;
  return image;
}

rf::Image* AddImage(rf::Object* parent, const std::string& name, rf::Vec2 position, rf::Vec2 size,
                    rf::Color color, float cornerRadius) {
  rf::Object* object = parent->CreateChild(name);
  object->SetLocalPosition(position);
  return PutImage(object, size, color, cornerRadius);
}

// The returned image is a fully transparent root that catches pointers; the visible shadow and
// body are its children, so recoloring the returned image does not recolor the body.
rf::Image* AddPanel(rf::Object* parent, const std::string& name, rf::Vec2 position, rf::Vec2 size) {
  rf::Image* shadow = AddImage(parent, name, position, size, rf::Color{0, 0, 0, 0});
  shadow->raycastTarget = true;
  rf::Image* drop = AddImage(shadow->Owner(), "Shadow", {0, -10}, size, rf::Color{0, 0, 0, 110}, 22);
  // The shadow hangs 10 units below the panel, so as a target it would catch pointers outside the
  // body's lower edge.
  drop->raycastTarget = false;
  rf::Image* body = AddImage(shadow->Owner(), "Body", {0, 0}, size, Palette::kPanel, 22);
  body->gradient = true;
  body->gradientBottom = rf::Color::Rgb(0x18223a);
  body->borderWidth = 4;
  body->borderColor = Palette::kPanelEdge;
  return shadow;
}

rf::Label* AddLabel(rf::Object* parent, const std::string& name, const std::string& text, rf::Vec2 position,
                    float fontSize, rf::Color color, bool bold, float width) {
  rf::Object* object = parent->CreateChild(name);
  object->SetLocalPosition(position);
  auto* label = object->AddComponent<rf::Label>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->bold = bold;
  // A width of zero or less takes the default, and the height follows the font: size 50 gives a
  // box 80 units high.
  label->size = {width > 0 ? width : 1200.0f, fontSize * 1.6f};
  label->shadowOffset = {0, -2};
  return label;
}

rf::Button* AddButton(rf::Object* parent, const std::string& name, const std::string& caption,
                      rf::Vec2 position, rf::Vec2 size, rf::Color fill, std::function<void()> onClick) {
  rf::Object* object = parent->CreateChild(name);
  object->SetLocalPosition(position);
  rf::Image* face = PutImage(object, size, fill, size.y * 0.3f);
  face->gradient = true;
  // The lower color is the fill taken 35% towards black, and the border is the fill taken 45%
  // towards white, so one fill color sets the whole look.
  face->gradientBottom = rf::Color::Lerp(fill, rf::Color{0, 0, 0, 255}, 0.35f);
  face->borderWidth = 3;
  face->borderColor = rf::Color::Lerp(fill, rf::Color{255, 255, 255, 255}, 0.45f);
  auto* button = object->AddComponent<rf::Button>();
  // A UIButton that finds this button in its Awake sets the value to 1, because it scales the
  // transform itself.
  button->pressScale = 0.95f;
  // An empty function is not added, since calling one throws std::bad_function_call.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  // The caption is sized from the face: a 300 by 100 button gets font size 42 and a text box 284
  // wide, and longer captions shrink to fit.
  rf::Label* text =
      AddLabel(object, "Text", caption, {0, 2}, size.y * 0.42f, Palette::kText, true, size.x - 16);
  text->shrinkToFit = true;
  return button;
}

IconGlyph* AddGlyph(rf::Object* parent, const std::string& name, Glyph glyph, rf::Vec2 position, float side,
                    rf::Color color) {
  rf::Object* object = parent->CreateChild(name);
  object->SetLocalPosition(position);
  auto* icon = object->AddComponent<IconGlyph>();
  icon->glyph = glyph;
  icon->size = {side, side};
  icon->color = color;
  return icon;
}

std::string PercentText(float ratio) {
  // The negated test also catches NaN, for which every ordered comparison is false; converting NaN
  // to int below would be undefined.
  if (!(ratio > 0)) return "0%";
  if (ratio >= 1) return "100%";
  int percent = static_cast<int>(std::trunc(ratio * 100));
  // Truncation turns 0.004 into 0, which the clamp raises to 1, while 0.999 stays at 99.
  return std::to_string(std::clamp(percent, 1, 99)) + "%";
}

rf::Image* AddBackground(rf::Object* parent, rf::Color top, rf::Color bottom) {
  // The visible canvas, so the whole gradient shows; a little more to cover rounding.
  rf::Image* image = AddImage(parent, "Background", {0, 0}, rf::Canvas::VisibleSize() * 1.02f, top);
  image->gradient = true;
  image->gradientBottom = bottom;
  image->raycastTarget = false;
  // Edge to edge on any window shape, also after a resize.
  image->Owner()->AddComponent<rf::FillScreen>();
  return image;
}

rf::Image* AddDimmer(rf::Object* parent) {
  rf::Image* image = AddImage(parent, "Dimmer", {0, 0}, kFullScreen, Palette::kDim);
  // This is what keeps the screen below from being pressed; AddBackground turns the same flag off.
  image->raycastTarget = true;
  // Whatever the window's shape, also after a resize.
  image->Owner()->AddComponent<rf::FillScreen>()->scale = 1.05f;
  return image;
}

}  // namespace game::ui
