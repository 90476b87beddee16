/*
 * Plays one floating text in two chained steps, a rise and then a second rise with a fade, and
 * hides the object when the fade ends.
 */
#include "game/economy/TextUpgrade.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/shell/Fader.h"
#include "game/shell/Mover.h"

namespace game {

void TextUpgrade::Awake() {
  if (!text) text = Owner()->GetComponent<rf::Label>();
  // Each play starts again from this place and colour, so both are recorded before anything moves
  // or fades the text.
  startPos = Owner()->LocalPosition();
  if (text) startColor = text->color;
  mover_ = Owner()->AddComponent<Mover>();
  fader_ = Owner()->AddComponent<Fader>();
}

void TextUpgrade::Play(const std::string& value) {
  MakeIdle();
  bIdle = false;
  Owner()->SetActive(true);
  Owner()->SetLocalPosition(startPos);
  if (text) {
    text->text = value;
    text->color = startColor.WithAlpha(255);
  }
  rf::Label* label = text;
  Fader* fader = fader_;
  Mover* mover = mover_;
  // With the default target {0, 60}, the first rise stops at +60 after about 0.3 s and the fading
  // one at +120 about 0.24 s later.
  rf::Vec2 end = startPos + target * 2;
  mover_->Move(startPos + target, kRiseSpeed, [this, label, fader, mover, end] {
    mover->Move(end, kFadeRiseSpeed, nullptr);
    fader->Fade(
        [label](uint8_t alpha) {
          if (label) label->color.a = alpha;
        },
        255, 0, kFadeSeconds,
        [this] {
          bIdle = true;
          Owner()->SetActive(false);
        });
  });
}

void TextUpgrade::MakeIdle() {
  if (mover_) mover_->Stop();
  if (fader_) fader_->Stop();
  bIdle = true;
  Owner()->SetLocalPosition(startPos);
  Owner()->SetActive(false);
}

}  // namespace game
