/*
 * Shows one damage number and animates it. SetText wakes the object, places and colours it, and
 * starts Rise, the coroutine that lifts it, fades it and finally deactivates it. A second SetText
 * in mid-flight stops the running animation first, so two never move the same object.
 */
#include "game/battle/DamageNumber.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/TextRenderer.h"

namespace game {

void DamageNumber::SetText(rf::Vec2 pos, const std::string& text, bool ofP, bool critical) {
  Owner()->SetActive(true);
  Owner()->SetPosition(pos);
  StopAllRoutines();
  if (textMesh) {
    textMesh->text = text;
    rf::Color c = ofP ? rf::Color::Rgb(0xff4a3d) : critical ? rf::Color::Rgb(0x5cf06a) : rf::Color::Rgb(0xffffff);
    textMesh->color = c;
  }
  StartRoutine(Rise(pos + rf::Vec2{0, range * 0.5f}));
}

rf::Routine DamageNumber::Rise(rf::Vec2 target) {
  while (true) {
    rf::Vec2 p = Owner()->Position();
    float step = 10 * rf::Time::UnscaledDeltaTime();
    // Ending once the rest is no longer than one step prevents overshooting; at 60 frames per
    // second a step is about 0.17 units.
    if (rf::Vec2::Distance(p, target) <= step) break;
    Owner()->SetPosition(p + (target - p).Normalized() * step);
    co_await rf::NextFrame{};
  }
  Owner()->SetPosition(target);
  float faded = 0;
  while (faded < 0.25f) {
    co_await rf::NextFrame{};
    float dt = rf::Time::UnscaledDeltaTime();
    faded += dt;
    Owner()->SetPosition(Owner()->Position() + rf::Vec2{0, 5 * dt});
    if (textMesh) textMesh->color.a = static_cast<uint8_t>(255 * rf::Clamp01(1 - faded / 0.25f));
  }
  Owner()->SetActive(false);
}

}  // namespace game
