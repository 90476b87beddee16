/*
 * Counts a label up by recomputing the shown number from the elapsed time at each update, with
 * Show doing the formatting for Set, Play and Update alike.
 */
#include "game/battle/panels/CountUpText.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/economy/CoinManager.h"

namespace game {

void CountUpText::Set(long long v) {
  value = v;
  playing_ = false;
  Show(v);
}

void CountUpText::Play() {
  playing_ = true;
  time_ = 0;
  Show(0);
}

void CountUpText::Update() {
  if (!playing_) return;
  time_ += rf::Time::UnscaledDeltaTime();
  float t = duration > 0 ? std::min(time_ / duration, 1.0f) : 1.0f;
  // Quick at first, easing into the final value.
  float eased = 1 - (1 - t) * (1 - t);
  // For 300 at half time, eased is 0.75 and 225 shows.
  Show(static_cast<long long>(static_cast<double>(value) * eased));
  if (t >= 1) {
    playing_ = false;
    Show(value);
  }
}

void CountUpText::Show(long long shown) {
  if (label) label->text = prefix + CoinManager::Convert(shown);
}

}  // namespace game
