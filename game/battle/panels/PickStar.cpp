/*
 * Animates one star through scale and alpha. Play stores the callback and hides the image, Begin
 * starts the clock, and Update poses the star until it lands.
 */
#include "game/battle/panels/PickStar.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "game/shell/TaskUtil.h"

namespace game {

void PickStar::Play(float delay, std::function<void()> a) {
  Owner()->SetActive(true);
  cb = std::move(a);
  playing_ = false;
  if (img) img->color = color.WithAlpha(0);
  if (delay != 0) {
    TaskUtil::Schedule(
        this, [this] { Begin(); }, delay);
  } else {
    Begin();
  }
}

void PickStar::Begin() {
  playing_ = true;
  time_ = 0;
  Pose(0);
}

void PickStar::Update() {
  if (!playing_) return;
  time_ += rf::Time::UnscaledDeltaTime();
  float t = duration > 0 ? std::min(time_ / duration, 1.0f) : 1.0f;
  Pose(t);
  if (t < 1) return;
  playing_ = false;
  // Moved out and cleared before the call, so the callback may call Play again without its new
  // callback being lost.
  std::function<void()> done = std::move(cb);
  cb = nullptr;
  if (done) done();
}

void PickStar::Pose(float t) {
  if (!img) return;
  // Halfway, the scale is 6 - 5 × 0.5 = 3.5 and the alpha 128.
  float scale = kStartScale + (1 - kStartScale) * t;
  img->Owner()->SetLocalScale({scale, scale});
  img->color = color.WithAlpha(static_cast<uint8_t>(255 * t + 0.5f));
}

}  // namespace game
