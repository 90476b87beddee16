/*
 * Keeps the state of one survival run. The fight reaches it through two interfaces: EnemyRoster
 * for stats, layers, rewards and removals, and RevivalOffer when the player dies. Turn and kill
 * numbers live in the spawner and are read from there; the manager holds the living count and the
 * reward totals. The spawner and the HUD labels are tested before use, so the logic also runs
 * without them.
 */
#include "game/survival/SurvivalManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/PhysicsHealth.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/EffectManager.h"
#include "game/data/SettingData.h"
#include "game/data/SurvivalData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/LogicEnemy.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/MusicManager.h"
#include "game/shell/TaskUtil.h"
#include "game/skills/SlowmotionManager.h"
#include "game/survival/SurvivalSpawn.h"

namespace game {
namespace {

constexpr const char* kRevivalPath = "UI/UIRevival";
constexpr const char* kMusic = "Survival";

int NextGemGap() { return rf::Random::RangeInt(10, 15); }

}  // namespace

void SurvivalManager::Awake() {
  // Only the first instance becomes the shared one and installs itself as the revival offer; the
  // flags below are set by any instance.
  if (!instance) {
    instance.Reset(this);
    installed_ = RevivalOffer::Install(*this, *this);
  }
  PlayerLogic::bAutoGravity = true;
  BadLogic::bSurvival = true;
  countRewardGem = NextGemGap();
  bRevival = false;
  onOpenDoor_ = EventDispatcher::Listen(EventID::OpenDoor, [this](const EventParam&) { StartMusic(); });
}

void SurvivalManager::OnDestroy() {
  // A static flag raised in Awake; left on, it would carry over into the next scene.
  PlayerLogic::bAutoGravity = false;
  // The pit's bounds belong to the pit: other arenas are watched without them.
  rf::PhysicsHealth::ClearBounds();
}

// The id is ignored: stats depend on the turn and on countEnemyTurn. With base 100 and bonus 10,
// countEnemyTurn 0 gives 110 and countEnemyTurn 4 gives 150. Without a spawner the base stats of
// "C1" are used.
CharacterStat SurvivalManager::GetStat(const std::string&) const {
  CharacterStat stat;
  if (!survivalSpawn) return LogicEnemy::BaseStat("C1");
  const Turn& t = survivalSpawn->currentTurn;
  float k = static_cast<float>(survivalSpawn->countEnemyTurn + 1);
  stat.ATK.Value = t.ATK._base + t.ATK._bonus * k;
  stat.DEF.Value = t.DEF._base + t.DEF._bonus * k;
  stat.HP.Value = t.HP._base + t.HP._bonus * k;
  stat.SPD.Value = t.SPEED._base + t.SPEED._bonus * k;
  return stat;
}

std::string SurvivalManager::GetLayerGraphics() {
  // Runs from 1 to 10 and wraps: 0 gives "p1", 9 gives "p10", 10 gives "p1" again.
  countLayer = countLayer % kLayers + 1;
  return "p" + std::to_string(countLayer);
}

void SurvivalManager::EnemyArrives() {
  ++countEnemy;
  if (countEnemy > peakEnemies) peakEnemies = countEnemy;
  RefreshCount();
}

void SurvivalManager::RefreshCount() {
  if (textCount) textCount->text = std::to_string(countEnemy) + "/10";
}

void SurvivalManager::ShowTurn(int countTurn, int countEnemyTurn) {
  if (textTurn) textTurn->text = "Turn: " + std::to_string(countTurn + 1);
  if (textCountEnemy) textCountEnemy->text = "Count: " + std::to_string(countEnemyTurn);
}

void SurvivalManager::RewardOnKill(rf::Object* pos) {
  int countTurn = survivalSpawn ? survivalSpawn->countTurn : 0;
  int maxEnemyTurn = survivalSpawn ? survivalSpawn->maxEnemyTurn : 1;
  int gold = KillReward::Gold(countTurn, maxEnemyTurn);
  CoinReward += gold;
  ExpReward += KillReward::Exp(countTurn);
  rf::Vec2 at = pos ? pos->Position() : rf::Vec2{};
  EffectManager* effects = EffectManager::Instance();
  // The kill being counted is this one: the spawner counts it when the body is removed.
  int kills = (survivalSpawn ? survivalSpawn->numberKill : 0) + 1;
  // countRewardGem is a total of kills, not a countdown. If it stands at 12, the twelfth kill pays
  // a gem, and a new gap of 11 moves it to 23.
  if (kills >= countRewardGem) {
    ++GemReward;
    if (effects) effects->TextNormal(at + rf::Vec2{0, 2}, "+1 gem");
    countRewardGem += NextGemGap();
  }
  if (effects) effects->TextNormal(at, "+" + std::to_string(gold));
  if (textCoin) textCoin->text = TaskUtil::Convert(CoinReward);
}

// Has to follow RewardOnKill for the same enemy, otherwise that kill would be counted twice
// towards the next gem.
bool SurvivalManager::RemoveEnemy() {
  --countEnemy;
  RefreshCount();
  if (survivalSpawn) survivalSpawn->RemoveEnemy();
  return true;
}

void SurvivalManager::SendHealthEnemy(const std::string& text, float ratio) {
  // Keeps bar and percentage within 0 to 100: a ratio of 1.3 shows 100%, 0.456 shows 46%. The
  // health text is shown as given.
  float shown = std::clamp(ratio, 0.0f, 1.0f);
  if (imgHp) imgHp->fillAmount = shown;
  if (textHp) textHp->text = text;
  if (textRatio) textRatio->text = std::to_string(static_cast<int>(std::lround(shown * 100))) + "%";
}

bool SurvivalManager::CheckRevival() {
  if (bRevival) return false;
  rf::Log::Info("Create Revival");
  BadLogic::PAUSE(PauseHolder::Revival);
  if (rf::Templates::Exists(kRevivalPath)) rf::Templates::Instantiate(kRevivalPath, _UI);
  rf::Log::Info("Create Revival Done");
  // Marks the offer as made, whatever the answer will be, so a second death gets false.
  bRevival = true;
  return true;
}

void SurvivalManager::Revival() { Answer(true); }
void SurvivalManager::NonRevival() { Answer(false); }

void SurvivalManager::Answer(bool revive) {
  // Releases the same pause holder that CheckRevival took; with another holder the fight would
  // stay paused.
  BadLogic::UNPAUSE(PauseHolder::Revival);
  // Calls a copy, so the answer may register a new callback without destroying the one that is
  // running.
  if (auto cb = cbRevival) cb(revive);
}

std::string SurvivalManager::TimeText(double seconds) {
  // Fractions are cut off, not rounded: 3725.9 seconds gives "01:02:05".
  long long s = static_cast<long long>(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

std::array<std::string, 2> SurvivalManager::GetTimeSurvival() const {
  return {TimeText(SlowmotionManager::timer), TimeText(SurvivalData::TimeHigh())};
}

std::array<std::string, 4> SurvivalManager::GetStatistics() const {
  LogicEnemy* logic = LogicEnemy::Instance();
  return {std::to_string((survivalSpawn ? survivalSpawn->countTurn : 0) + 1),
          std::to_string(logic ? logic->_DamageOfEnemy : 0),
          std::to_string(survivalSpawn ? survivalSpawn->numberKill : 0), TimeText(SlowmotionManager::timer)};
}

void SurvivalManager::StartMusic() {
  // The setting is read only at this moment, when the door opens.
  if (SettingData::OnMusic()) MusicManager::Instance()->Play(kMusic);
}

void SurvivalManager::StopMusic() { MusicManager::Instance()->Stop(); }

}  // namespace game
