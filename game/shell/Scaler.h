#pragma once
// Changes its object's uniform local scale towards a target by a fixed amount every frame,
// then calls back once. A new Scale() first snaps a running one to its target (without its
// callback).
#include <functional>

#include "engine/core/Component.h"

namespace game {

class Scaler : public rf::Component {
 public:
  float fTarget = 1;
  float fSpeed = 0;  // scale units per frame
  bool done = true;

  void Scale(float value, float speed, std::function<void()> cb = nullptr);

 protected:
  void Update() override;

 private:
  void SetUniform(float value);

  std::function<void()> cb_;
  bool growing_ = true;
};

}  // namespace game
