#pragma once
// The press look of a scroll bar's handle: while pressed it grows 0.05 taller and sinks 2
// canvas units; released, it returns. Hooks itself to a Button of this object when there is one.
#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class ScrollBarEffect : public rf::Component {
 public:
  static constexpr float kGrow = 0.05f;
  static constexpr float kSink = 2;

  rf::Object* rect = nullptr;  // this object when not set

  void OnPress();
  void OnRelease();
  bool Pressed() const { return down_; }

 protected:
  void Awake() override;
  void OnDisable() override { OnRelease(); }

 private:
  bool down_ = false;
  float restScaleY_ = 1;
};

}  // namespace game
