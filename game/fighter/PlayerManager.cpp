/*
 * Splits each health report at its underscore and writes the parts to the labels and bars. A short
 * routine then hides the flash image, and each valid report restarts it.
 */
#include "game/fighter/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

rf::Routine ResetLater(PlayerManager* bar, float seconds) {
  co_await rf::WaitForSeconds{seconds};
  bar->Reset();
}

}  // namespace

void PlayerManager::Awake() {
  for (rf::Image* bar : {imgFillbar, imgFillbar1, imgFillEffect}) {
    if (bar) bar->fillAmount = 1;
  }
  _ChangeHealth =
      EventDispatcher::Listen(EventID::ChangeHealth, [this](const EventParam& p) { ChangeHealth(p.Text()); });
}

void PlayerManager::ChangeHealth(const std::string& health) {
  size_t cut = health.find('_');
  if (cut == std::string::npos) {
    rf::Log::Warning("PlayerManager: health text \"" + health + "\" has no ratio");
    return;
  }
  std::string amount = health.substr(0, cut);
  char* end = nullptr;
  float ratio = std::strtof(health.c_str() + cut + 1, &end);
  // strtof gives 0 when there is no number, but it also accepts "nan" and "inf"; those are turned
  // into an empty bar here.
  if (!std::isfinite(ratio)) ratio = 0;
  if (textHealth) textHealth->text = "HP" + amount;
  for (rf::Image* bar : {imgFillbar, imgFillbar1, imgFillEffect}) {
    if (bar) bar->fillAmount = rf::Clamp01(ratio);
  }
  if (imgFillEffect) imgFillEffect->SetEnabled(true);
  if (textRatioHealth) {
    textRatioHealth->text = ui::PercentText(ratio);
  }
  // An earlier timer would cut the new flash short: with reports at 0 and 0.06 s the flash ends at
  // 0.16 s, not at 0.1 s.
  if (flash_) StopRoutine(flash_);
  flash_ = StartRoutine(ResetLater(this, kFlashSeconds));
}

void PlayerManager::Reset() {
  if (imgFillEffect) imgFillEffect->SetEnabled(false);
}

}  // namespace game
