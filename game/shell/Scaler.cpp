#include "game/shell/Scaler.h"

#include <utility>

#include "engine/core/Object.h"

namespace game {

void Scaler::Scale(float value, float speed, std::function<void()> cb) {
  if (!done) SetUniform(fTarget);
  fTarget = value;
  fSpeed = speed;
  cb_ = std::move(cb);
  growing_ = Owner()->LocalScale().x < value;
  done = false;
}

void Scaler::Update() {
  if (done) return;
  float current = Owner()->LocalScale().x;
  // The direction is fixed when the scaling starts, so a step that passes the target ends it.
  float next = growing_ ? current + fSpeed : current - fSpeed;
  bool reached = growing_ ? next >= fTarget : next <= fTarget;
  if (!reached) {
    SetUniform(next);
    return;
  }
  SetUniform(fTarget);
  done = true;
  std::function<void()> cb = std::move(cb_);
  cb_ = nullptr;
  if (cb) cb();
}

void Scaler::SetUniform(float value) { Owner()->SetLocalScale({value, value}); }

}  // namespace game
