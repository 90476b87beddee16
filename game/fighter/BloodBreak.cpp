/*
 * Plays a pooled blood effect on a body part and puts it back under its pool after a delay: Awake
 * finds or makes the particles, Play starts them and schedules Reset.
 */
#include "game/fighter/BloodBreak.h"

#include "engine/core/Object.h"
#include "game/fighter/BurstEffect.h"
#include "game/shell/TaskUtil.h"

namespace game {

void BloodBreak::Awake() {
  particles_ = Owner()->GetComponent<BurstEffect>();
  // These values apply only when the object came without a BurstEffect of its own.
  if (!particles_) {
    particles_ = Owner()->AddComponent<BurstEffect>();
    particles_->color = rf::Color::Rgb(0xa3000f);
    particles_->count = 14;
    particles_->speed = 5;
    particles_->duration = 1.2f;
    particles_->fall = 9;
    particles_->dotRadius = 0.09f;
  }
}

void BloodBreak::Play(rf::Object* parent, rf::Vec2 position) {
  Owner()->SetActive(true);
  if (particles_) particles_->Play();
  Owner()->SetPosition(position);
  if (parent) Owner()->SetParent(parent, true);
  TaskUtil::Schedule(
      this, [this] { Reset(); }, kResetSeconds);
}

void BloodBreak::Reset() {
  Owner()->SetParent(pool, true);
  Owner()->SetActive(false);
}

}  // namespace game
