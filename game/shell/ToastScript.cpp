/*
 * A toast plays in two chained steps: the mover shifts it from its rest position, and the mover's
 * completion starts the fader, whose completion calls Finish to hide and restore it. Setup must
 * run before Show, which uses the mover, the fader and the recorded position without checking
 * them.
 */
#include "game/shell/ToastScript.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/Fader.h"
#include "game/shell/Mover.h"

namespace game {

namespace {
// The alpha a toast fades to before it hides.
constexpr float kFadeEndAlpha = 9;
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void ToastScript::Setup() {
  originalocalPos = Owner()->LocalPosition();
  mover = Owner()->AddComponent<Mover>();
  fader = Owner()->AddComponent<Fader>();
}

void ToastScript::SetAlpha(uint8_t alpha) {
  // The image takes its RGB from colorOriginal, so a tint set directly on it is lost here, while
  // the label keeps its own.
  if (imgPreview) imgPreview->color = colorOriginal.WithAlpha(alpha);
  if (textValue) textValue->color = textValue->color.WithAlpha(alpha);
}

void ToastScript::Show(const std::string& text, float speed, float yPos) {
  mover->Stop();
  fader->Stop();
  SetAlpha(255);
  Owner()->SetLocalPosition(originalocalPos);
  Owner()->SetActive(true);
  if (textValue) textValue->text = text;
  mover->Move(originalocalPos + rf::Vec2{0, yPos}, speed, [this] {
    fader->Fade([this](uint8_t alpha) { SetAlpha(alpha); }, 255, kFadeEndAlpha, kFadeSeconds,
                [this] { Finish(); });
  });
}

void ToastScript::Finish() {
  mover->Stop();
  fader->Stop();
  Owner()->SetActive(false);
  SetAlpha(255);
  Owner()->SetLocalPosition(originalocalPos);
}

}  // namespace game
