#pragma once
// A hero drawn with shapes for the hero screens (the animated figure of the presentation
// data): head, body, arms and legs in the hero's colours. Play("hero") makes it hop and flex
// once over half a second of real time; other animation names are ignored.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

struct CharacterUI;

class HeroFigure : public rf::Component {
 public:
  static constexpr float kAnimSeconds = 0.5f;

  // Builds the figure (once) and paints it.
  void Setup(const CharacterUI& ui);
  void Play(std::string_view animation);
  bool Playing() const { return playing_; }

 protected:
  void Update() override;

 private:
  void Build();

  rf::Object* body_ = nullptr;
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace game
