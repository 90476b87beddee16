/*
 * Awake sets up the toasts, and ShowNow plays one: a gain of 50 reads "+ 50" and moves by yPos, a
 * loss "- 50" by -yPos; a bad index or empty slot is ignored.
 */
#include "game/shell/UIToast.h"

#include "game/shell/ToastScript.h"

namespace game {

void UIToast::Awake() {
  for (ToastScript* toast : Toasts) {
    if (toast) toast->Setup();
  }
}

void UIToast::ShowNow(int index, const std::string& text, bool bPlus) {
  if (index < 0 || index >= static_cast<int>(Toasts.size()) || !Toasts[static_cast<size_t>(index)]) return;
  std::string shown = (bPlus ? "+ " : "- ") + text;
  Toasts[static_cast<size_t>(index)]->Show(shown, fSpeed, bPlus ? yPos : -yPos);
}

}  // namespace game
