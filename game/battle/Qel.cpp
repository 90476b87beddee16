/*
 * Shows a short pulse of a ring at a requested point. Waking builds the rings inactive; a request
 * moves one, activates it and starts a routine that hides it again at the end. Both rings share
 * one busy flag, so a pulse for the player also turns away a request for the enemy.
 */
#include "game/battle/Qel.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ShapeRenderer.h"

namespace game {

void Qel::Awake() {
  if (!instance) instance.Reset(this);
  const rf::Color colours[2] = {rf::Color::Rgb(0x4fd1e8, 200), rf::Color::Rgb(0xe4572e, 200)};
  for (int i = 0; i < 2; ++i) {
    // A ring assigned beforehand is kept.
    if (circles[static_cast<size_t>(i)]) continue;
    rf::Object* ring = Owner()->CreateChild(i == 0 ? "CirclePlayer" : "CircleEnemy");
    auto* look = ring->AddComponent<rf::ShapeRenderer>();
    look->shape = rf::ShapeKind::Circle;
    look->size = {1, 1};
    look->color = colours[i];
    look->sortingLayer = "Default";
    look->orderInLayer = -5;
    ring->SetActive(false);
    circles[static_cast<size_t>(i)] = ring;
  }
}

void Qel::Play(int index, rf::Vec2 position) {
  rf::Object* circle = circles[static_cast<size_t>(index)];
  if (played || !circle) return;
  played = true;
  circle->SetPosition(position);
  circle->SetActive(true);
  StartRoutine(Pulse(circle));
}

rf::Routine Qel::Pulse(rf::Object* circle) {
  // The ring widens and fades, then the marker is free again.
  float t = 0;
  auto* look = circle->GetComponent<rf::ShapeRenderer>();
  rf::Color base = look ? look->color : rf::Color{};
  while (t < kPulseSeconds) {
    float k = t / kPulseSeconds;
    // The scale grows from 0.5 towards 3; halfway, at 0.3 s, it is 1.75.
    circle->SetLocalScale({0.5f + 2.5f * k, 0.5f + 2.5f * k});
    if (look) look->color = base.WithAlpha(static_cast<uint8_t>(base.a * (1 - k)));
    co_await rf::NextFrame{};
    // Unscaled time keeps the pulse's length the same in slow motion.
    t += rf::Time::UnscaledDeltaTime();
  }
  circle->SetActive(false);
  Done();
}

void Qel::Done() { played = false; }

}  // namespace game
