#pragma once
// A level-up card: the new level and what it brought.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Label;
}

namespace game {

class UILevelUp : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UILevelUp";

  rf::Label* txtLevel = nullptr;
  rf::Label* txtReward = nullptr;

  void Setup(int level, const std::string& value);
  void Quit();
};

}  // namespace game
