#include "game/skills/FinishingTapper.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRouter.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/UILastHit.h"

namespace game {

bool FinishingTapper::TapThroughInput(rf::Button* button) {
  if (!button || !button->Owner()->ActiveInHierarchy()) return false;
  rf::Vec2 centre = button->Owner()->Position();
  // Only a point the button really owns: nothing lies over it.
  if (rf::UiRouter::HandlerAt(centre) != button) return false;
  rf::Input::QueueTap(centre);
  return true;
}

void FinishingTapper::Update() {
  // Optional by design: the bot watches every fight; only a player's fighter carries the sequence.
  CinematicLastHit* cinematic = CinematicLastHit::Instance();
  UILastHit* overlay = cinematic ? cinematic->uiLastHit.Get() : nullptr;
  if (!overlay || !overlay->ButtonShown() || cinematic->bPowing || rf::Time::TimeScale() == 0) {
    shownSince_ = -1;
    return;
  }
  double now = rf::Time::RealTime();
  if (shownSince_ < 0) shownSince_ = now;
  if (now - shownSince_ < kReactSeconds) return;
  auto* button = overlay->rectbtn ? overlay->rectbtn->GetComponent<rf::Button>() : nullptr;
  if (TapThroughInput(button)) {
    ++taps;
    rf::Log::Info("AutoPlay taps " + std::string(UILastHit::kButtonName));
    shownSince_ = now + 10;  // one tap per offer
  }
}

}  // namespace game
