/*
 * Fades a dark image over the panel and back, with the unlock button usable only while the overlay
 * is fully shown. Show and Hide both go through the Fader added in Awake, so Awake must run before
 * either.
 */
#include "game/economy/LockPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/EconomyLinks.h"
#include "game/shell/Fader.h"

namespace game {

void LockPanel::Awake() {
  fader_ = Owner()->AddComponent<Fader>();
  if (btnUnlock) btnUnlock->onClick.AddListener([this] { ClickUnlock(); });
}

void LockPanel::SetAlpha(uint8_t alpha) {
  if (img) img->color.a = alpha;
}

void LockPanel::Show() {
  Owner()->SetActive(true);
  // Hidden until the fade ends, when the callback brings it back.
  if (btnUnlock) btnUnlock->Owner()->SetActive(false);
  SetAlpha(static_cast<uint8_t>(minValue));
  rf::Button* button = btnUnlock;
  fader_->Fade([this](uint8_t alpha) { SetAlpha(alpha); }, minValue, maxValue, kFadeSeconds,
               [button] {
                 if (button) button->Owner()->SetActive(true);
               });
}

void LockPanel::Hide() {
  // With an inactive parent there is nothing on screen to fade. The object's own flag is still
  // cleared, or it would reappear with the parent.
  if (!Owner()->ActiveInHierarchy()) {
    Owner()->SetActive(false);
    return;
  }
  if (btnUnlock) btnUnlock->Owner()->SetActive(false);
  rf::Object* self = Owner();
  fader_->Fade([this](uint8_t alpha) { SetAlpha(alpha); }, maxValue, minValue, kFadeSeconds,
               [self] { self->SetActive(false); });
}

void LockPanel::ClickUnlock() {
  // A linked card page takes precedence; the fallback runs only without one.
  if (EconomyLinks::Installed(EconomyLinks::followCardPage)) {
    EconomyLinks::followCardPage.Invoke(idCharacter);
  } else if (fallbackUnlock) {
    fallbackUnlock();
  }
}

}  // namespace game
