#pragma once
// The lock overlay of the upgrade panel over a hero the player does not own: it darkens the
// stat rows (alpha `minValue` to `maxValue` over 0.25 s of real time) and then offers its
// unlock button, which leads to the hero's card.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace rf {
class Button;
class Image;
}  // namespace rf

namespace game {

class Fader;

class LockPanel : public rf::Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  rf::Image* img = nullptr;
  rf::Button* btnUnlock = nullptr;
  float minValue = 0;
  float maxValue = 120;
  // The hero shown (index 0 ... 16), for the unlock button.
  int idCharacter = 0;
  // Used by the unlock button when there is no card screen to jump to.
  std::function<void()> fallbackUnlock;

  void Show();
  void Hide();
  void ClickUnlock();

 protected:
  void Awake() override;

 private:
  void SetAlpha(uint8_t alpha);

  Fader* fader_ = nullptr;
};

}  // namespace game
