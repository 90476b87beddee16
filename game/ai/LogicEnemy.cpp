#include "game/ai/LogicEnemy.h"

#include "engine/core/Log.h"
#include "game/battle/EnemyManager.h"
#include "game/data/CharacterLibrary.h"
#include "game/survival/SurvivalManager.h"

namespace game {
namespace {

// The campaign's enemy queue, when this scene's bookkeeping routes to it.
EnemyManager* Campaign() {
  LogicEnemy* self = LogicEnemy::Instance();
  return self && self->ModeGame_ == ModeGame::Single ? EnemyManager::Instance() : nullptr;
}

// The survival run, when this scene's bookkeeping routes to it.
SurvivalManager* Survival() {
  LogicEnemy* self = LogicEnemy::Instance();
  return self && self->ModeGame_ == ModeGame::Survival ? SurvivalManager::Instance() : nullptr;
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
  if (EnemyManager* campaign = Campaign()) campaign->SendHealthEnemy(text, ratio);
  if (SurvivalManager* survival = Survival()) survival->SendHealthEnemy(text, ratio);
}

bool LogicEnemy::RemoveEnemy() {
  if (EnemyManager* campaign = Campaign()) return campaign->RemoveEnemy();
  if (SurvivalManager* survival = Survival()) return survival->RemoveEnemy();
  // Outside a battle (the practice arena) the body is simply cleared away.
  return true;
}

bool LogicEnemy::CheckCinematic() {
  if (EnemyManager* campaign = Campaign()) return campaign->CheckCinematic();
  // Without the campaign's queue no kill is the last one.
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
  if (EnemyManager* campaign = Campaign()) return campaign->GetStat(std::string(ID));
  if (SurvivalManager* survival = Survival()) return survival->GetStat(std::string(ID));
  return BaseStat(ID);
}

std::string LogicEnemy::GetLayerGraphics(ClassChar classChar) {
  // Survival enemies take the ten enemy layers in turn, so overlapping fighters stay apart.
  if (SurvivalManager* survival = Survival(); survival && classChar == ClassChar::Enemy)
    return survival->GetLayerGraphics();
  return "p1";
}

void LogicEnemy::DamageOfPlayer(int v) {
  if (LogicEnemy* self = Instance()) self->_DamageOfPlayer += v;
}

void LogicEnemy::DamageOfEnemy(int v) {
  if (LogicEnemy* self = Instance()) self->_DamageOfEnemy += v;
}

void LogicEnemy::OnKillEnemy(rf::Object* pos) {
  if (SurvivalManager* survival = Survival()) survival->RewardOnKill(pos);
}

}  // namespace game
