#pragma once
// The floating texts of the upgrade panel: Play() starts every idle slot with the text, or the
// first slot afresh when none is idle.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class TextUpgrade;

class EffectUpgrade : public rf::Component {
 public:
  std::vector<TextUpgrade*> texts;

  void Play(const std::string& text);
};

}  // namespace game
