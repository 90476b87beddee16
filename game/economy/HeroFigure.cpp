/*
 * Draws a hero as simple images under one child object and animates that object as a whole. Setup
 * builds the parts on its first call and colours them on every call. Play only starts a timer,
 * which Update turns into one sine arch of height and size.
 */
#include "game/economy/HeroFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/economy/CharacterUI.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

struct Part {
  const char* name;
  rf::Vec2 position;
  rf::Vec2 size;
  bool main;  // main colour, else the second colour
  bool round;
};

// Local units of a figure about 220 tall.
constexpr Part kParts[] = {
    {"LegL", {-18, -70}, {22, 80}, false, false}, {"LegR", {18, -70}, {22, 80}, false, false},
    {"Body", {0, 5}, {64, 90}, true, false},      {"ArmL", {-46, 10}, {18, 76}, false, false},
    {"ArmR", {46, 10}, {18, 76}, false, false},   {"Head", {0, 80}, {54, 54}, true, true},
};

}  // namespace

void HeroFigure::Build() {
  if (body_) return;
  body_ = Owner()->CreateChild("Figure");
  for (const Part& part : kParts) {
    // The object name is the link to Setup, which finds each part again by it; a repeated name
    // would leave one part unpainted.
    rf::Image* image =
        ui::AddImage(body_, part.name, part.position, part.size, rf::Color{}, part.round ? 0 : 9);
    if (part.round) image->shape = rf::ImageShape::Ellipse;
    image->raycastTarget = false;
    image->borderWidth = 3;
    image->borderColor = rf::Color{20, 20, 30, 255};
  }
}

void HeroFigure::Setup(const CharacterUI& ui) {
  Build();
  for (const Part& part : kParts) {
    rf::Object* object = body_->FindChild(part.name);
    if (auto* image = object ? object->GetComponent<rf::Image>() : nullptr) {
      image->color = part.main ? ui.colorMain : ui.colorSecond;
    }
  }
}

void HeroFigure::Play(std::string_view animation) {
  if (animation != "hero") return;
  Build();
  playing_ = true;
  time_ = 0;
}

void HeroFigure::Update() {
  // Unscaled time keeps the hop running at normal speed when the game's time scale is changed.
  if (!playing_ || !body_) return;
  time_ += rf::Time::UnscaledDeltaTime();
  // Held at 1 so that a long frame ends the hop instead of running past it. Halfway, at 0.25 s,
  // the wave is 1: 24 units up and 1.12 times the size.
  float t = std::min(time_ / kAnimSeconds, 1.0f);
  float wave = std::sin(t * 3.14159265f);
  body_->SetLocalPosition({0, 24 * wave});
  body_->SetLocalScale({1 + 0.12f * wave, 1 + 0.12f * wave});
  if (t >= 1) {
    playing_ = false;
    body_->SetLocalPosition({0, 0});
    body_->SetLocalScale({1, 1});
  }
}

}  // namespace game
