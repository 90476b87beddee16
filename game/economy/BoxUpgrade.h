#pragma once
// One level pip of a stat row: background, lit, or the blinking next level (toggling between
// the lit and the effect image every `duration` seconds of game time).
#include "engine/core/Component.h"

namespace rf {
class Image;
}

namespace game {

class BoxUpgrade : public rf::Component {
 public:
  rf::Image* imgActive = nullptr;
  rf::Image* imgEffect = nullptr;
  rf::Image* imgbg = nullptr;
  float duration = 0.15f;
  bool bCurrent = false;   // the effect image is showing
  bool isCurrent = false;  // blinking

  void Clear();
  void Light();
  void SetCurrent();
  bool Lit() const;

 protected:
  void Update() override;

 private:
  void ShowImages(bool active, bool effect);

  float timer_ = 0;
};

}  // namespace game
