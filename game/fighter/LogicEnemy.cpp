/*
 * A static front for enemy bookkeeping: each call finds the first instance to wake and the queue
 * wired into it, forwards there if both exist, and otherwise gives a fallback answer. Damage
 * totals and the last health report live on the instance itself, so they need no queue. Wiring
 * counts only on the instance that Awake made current, because Roster() reads no other.
 */
#include "game/fighter/LogicEnemy.h"

#include "engine/core/Log.h"
#include "game/data/CharacterLibrary.h"
#include "game/fighter/EnemyRoster.h"

namespace game {

EnemyRoster* LogicEnemy::Roster() {
  LogicEnemy* self = Instance();
  // The raw pointer is handed out only while the reference to its owner still holds, so a queue
  // whose component is gone counts as no queue.
  return self && self->rosterOwner_ ? self->roster_ : nullptr;
}

void LogicEnemy::WireRoster(EnemyRoster& roster, rf::Component& owner) {
  roster_ = &roster;
  rosterOwner_.Reset(&owner);
}

void LogicEnemy::Awake() {
  if (!instance) instance.Reset(this);
}

void LogicEnemy::SendHealthEnemy(const std::string& text, float ratio) {
  if (LogicEnemy* self = Instance()) {
    // Stored before the queue is asked, so the report can be read in a scene that has none.
    self->lastHealthText = text;
    self->lastHealthRatio = ratio;
  }
  if (EnemyRoster* roster = Roster()) roster->SendHealthEnemy(text, ratio);
}

bool LogicEnemy::RemoveEnemy() {
  if (EnemyRoster* roster = Roster()) return roster->RemoveEnemy();
  // Outside a battle (the practice arena) the body is simply cleared away.
  return true;
}

bool LogicEnemy::CheckCinematic() {
  // Without the campaign's queue no kill is the last one.
  EnemyRoster* roster = Roster();
  return roster && roster->CheckCinematic();
}

CharacterStat LogicEnemy::BaseStat(std::string_view ID) {
  CharacterStat stat;
  const Character* hero = CharacterLibrary::Find(ID);
  // A hero without formats is handled like an unknown one: an error is logged and the caller gets
  // a default CharacterStat.
  if (!hero || hero->formats.empty()) {
    rf::Log::Error("EnemyManager non info " + std::string(ID));
    return stat;
  }
  stat.ATK = hero->Get(UPGRADE_TYPE::ATK, 0);
  stat.DEF = hero->Get(UPGRADE_TYPE::DEF, 0);
  stat.HP = hero->Get(UPGRADE_TYPE::HP, 0);
  stat.SPD = hero->Get(UPGRADE_TYPE::SPEED, 0);
  return stat;
}

CharacterStat LogicEnemy::GetStat(std::string_view ID) {
  if (EnemyRoster* roster = Roster()) return roster->GetStat(std::string(ID));
  return BaseStat(ID);
}

std::string LogicEnemy::GetLayerGraphics(ClassChar classChar) {
  // Survival enemies take the ten enemy layers in turn, so overlapping fighters stay apart.
  EnemyRoster* roster = Roster();
  if (roster && classChar == ClassChar::Enemy) return roster->GetLayerGraphics();
  return "p1";
}

void LogicEnemy::DamageOfPlayer(int v) {
  if (LogicEnemy* self = Instance()) self->_DamageOfPlayer += v;
}

void LogicEnemy::DamageOfEnemy(int v) {
  if (LogicEnemy* self = Instance()) self->_DamageOfEnemy += v;
}

void LogicEnemy::OnKillEnemy(rf::Object* pos) {
  if (EnemyRoster* roster = Roster()) roster->RewardOnKill(pos);
}

}  // namespace game
