#pragma once
// A number on a label that runs up from zero to its value when played ("+0" ... "+300"),
// in real time, so it counts while the game is paused.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Label;
}

namespace game {

class CountUpText : public rf::Component {
 public:
  rf::Label* label = nullptr;
  std::string prefix = "+";
  long long value = 0;
  float duration = 0.7f;

  // Shows the final text at once.
  void Set(long long v);
  // Runs from 0 to the value; ends on exactly the text Set shows.
  void Play();
  void Stop() { playing_ = false; }
  bool Counting() const { return playing_; }

 protected:
  void Update() override;

 private:
  void Show(long long shown);
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace game
