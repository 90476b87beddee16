#pragma once
// The report pop-up of the upgrade panel: a title and a text ("Not enough level! ...").
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Button;
class Label;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UIUpgradeReport : public rf::Component {
 public:
  AnimatorPopUpScript* animPop = nullptr;
  rf::Label* txtTitle = nullptr;
  rf::Label* txtSub = nullptr;
  rf::Button* btnOk = nullptr;
  // The report as sent; the label shows it without control characters other than line feeds
  // (the level text carries a backspace that a font would draw as a box).
  std::string title;
  std::string sub;

  void Show(const std::string& title, const std::string& sub);
  void Hide();
};

}  // namespace game
