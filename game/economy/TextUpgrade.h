#pragma once
// One floating text of the upgrade panel ("ATK +1.25"): it rises by `target` at speed 200,
// then fades out over 0.25 s while rising by `target` again at speed 250, then waits idle.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Label;
}

namespace game {

class Mover;
class Fader;

class TextUpgrade : public rf::Component {
 public:
  static constexpr float kRiseSpeed = 200;
  static constexpr float kFadeRiseSpeed = 250;
  static constexpr float kFadeSeconds = 0.25f;

  rf::Label* text = nullptr;
  rf::Vec2 target{0, 60};
  rf::Vec2 startPos;
  rf::Color startColor{255, 255, 255, 255};
  bool bIdle = true;

  void Play(const std::string& value);
  // Stops at once, hidden.
  void MakeIdle();

 protected:
  void Awake() override;

 private:
  Mover* mover_ = nullptr;
  Fader* fader_ = nullptr;
};

}  // namespace game
