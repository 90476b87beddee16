/*
 * Shows a title and a text in a report pop-up, keeping the raw strings in its fields and giving
 * the labels a filtered copy.
 */
#include "game/economy/UIUpgradeReport.h"

#include "engine/ui/Label.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/UiSound.h"

namespace game {

namespace {

std::string Printable(const std::string& text) {
  std::string shown;
  for (char c : text) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and get
    // dropped.
    if (c == '\n' || static_cast<unsigned char>(c) >= 0x20) shown += c;
  }
  return shown;
}

}  // namespace

void UIUpgradeReport::Show(const std::string& reportTitle, const std::string& reportSub) {
  title = reportTitle;
  sub = reportSub;
  if (txtTitle) txtTitle->text = Printable(title);
  if (txtSub) txtSub->text = Printable(sub);
  UiSound::Play("UI_Popup_Open");
  if (animPop) animPop->show();
}

void UIUpgradeReport::Hide() {
  if (animPop) animPop->hide();
}

}  // namespace game
