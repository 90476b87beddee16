#include "game/economy/UIUpgradeReport.h"

#include "engine/ui/Label.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/UiSound.h"

namespace game {

void UIUpgradeReport::Show(const std::string& title, const std::string& sub) {
  if (txtTitle) txtTitle->text = title;
  if (txtSub) txtSub->text = sub;
  UiSound::Play("UI_Popup_Open");
  if (animPop) animPop->show();
}

void UIUpgradeReport::Hide() {
  if (animPop) animPop->hide();
}

}  // namespace game
