#pragma once
// Building blocks of the tutorial overlays' pages. A button that appears a moment after its page
// keeps a tap meant for the previous page from skipping this one. The moment is real time:
// overlays also run over paused screens (the win panel stops game time).
#include <array>

#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

struct TutorialPages {
  static constexpr float kButtonDelay = 0.86f;  // seconds of real time
};

// A page with two buttons that appear one after the other: the first a moment after the page
// starts, the second a moment after Next() swaps part 0 for part 1.
class Step4Tutorial : public rf::Component {
 public:
  std::array<rf::Object*, 2> btns{};
  std::array<rf::Object*, 2> rects{};

  void Next();

 protected:
  void Start() override;
};

// A page in four parts: Next() hides parts 0 and 1 and shows parts 2 and 3.
class StepTutorial : public rf::Component {
 public:
  std::array<rf::Object*, 4> rectSub{};

  void Next();
};

// "Tap to continue": its button shows a moment after the component starts.
class ShowTapContinue : public rf::Component {
 public:
  rf::Object* btn = nullptr;

 protected:
  void Start() override;
};

}  // namespace game
