/*
 * Keeps the progress of one battle in a scene component and answers static questions about it. The
 * door event or StartFight begins the fight; Decide ends it and freezes the health ratio it is
 * given. With no instance the setters do nothing, FightStarted gives true and Decided gives false.
 */
#include "game/fighter/BattlePhase.h"

#include "game/shell/EventDispatcher.h"

namespace game {

void BattlePhase::Awake() {
  if (!instance) instance.Reset(this);
  openDoor_ = EventDispatcher::Listen(EventID::OpenDoor, [](const EventParam&) { StartFight(); });
  // Any outcome settles the battle, whoever posts it (a development key's win included).
  endGame_ = EventDispatcher::Listen(EventID::OnEndGame, [](const EventParam&) {
    if (BattlePhase* self = Instance()) Decide(self->playerHealthRatio_);
  });
}

void BattlePhase::OnDestroy() {
  if (instance == this) instance.Reset();
}

bool BattlePhase::FightStarted() {
  BattlePhase* self = Instance();
  return !self || self->fightStarted_;
}

void BattlePhase::StartFight() {
  if (BattlePhase* self = Instance()) self->fightStarted_ = true;
}

bool BattlePhase::Decided() {
  BattlePhase* self = Instance();
  return self && self->decided_;
}

void BattlePhase::Decide(float playerHealthRatio) {
  BattlePhase* self = Instance();
  if (!self || self->decided_) return;
  self->decided_ = true;
  self->decidedHealthRatio_ = playerHealthRatio;
}

void BattlePhase::NotePlayerHealth(float ratio) {
  if (BattlePhase* self = Instance(); self && !self->decided_) self->playerHealthRatio_ = ratio;
}

float BattlePhase::HealthRatioForStars(float current) {
  BattlePhase* self = Instance();
  // Once decided at 0.6, a `current` of 0.2 still gives 0.6, so later health changes cannot cost
  // stars.
  return self && self->decided_ ? self->decidedHealthRatio_ : current;
}

}  // namespace game
