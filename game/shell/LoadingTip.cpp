/*
 * Picks one tip at random and writes it into the label.
 */
#include "game/shell/LoadingTip.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/shell/ExtensionUtil.h"
#include "game/shell/LoadingText.h"

namespace game {

void LoadingTip::Start() {
  std::string_view tip = ExtensionUtil::PickARandom(LoadingText::Texts);
  // Without a label the picked tip is simply dropped.
  if (label) label->text = "Tip: " + std::string(tip);
}

}  // namespace game
