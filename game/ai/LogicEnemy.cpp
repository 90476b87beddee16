#include "game/ai/LogicEnemy.h"

#include "engine/core/Log.h"
#include "game/ai/EnemyRoster.h"
#include "game/data/CharacterLibrary.h"

namespace game {
namespace {

// The scene's enemy queue (the campaign's or the survival run's), when this scene's bookkeeping
// routes to it. Optional by design: a practice arena has none.
EnemyRoster* Roster() {
  LogicEnemy* self = LogicEnemy::Instance();
  EnemyRoster* roster = EnemyRoster::Current();
  return self && roster && roster->RosterMode() == self->ModeGame_ ? roster : nullptr;
}

}  // namespace

void LogicEnemy::Awake() {
  if (!instance) instance.Reset(this);
}

void LogicEnemy::SendHealthEnemy(const std::string& text, float ratio) {
  if (LogicEnemy* self = Instance()) {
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
  // Only the campaign's queue has a last kill.
  if (EnemyRoster* roster = Roster()) return roster->CheckCinematic();
  return false;
}

CharacterStat LogicEnemy::BaseStat(std::string_view ID) {
  CharacterStat stat;
  const Character* hero = CharacterLibrary::Find(ID);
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
  if (EnemyRoster* roster = Roster(); roster && classChar == ClassChar::Enemy)
    return roster->GetLayerGraphics();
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
