/*
 * Runs the waves of a survival run on two triggers: a one-second tick and the removal of an enemy.
 * Both lead through NextEnemy and RequestEnemy to Place, which puts the fighter in the scene after
 * a short delay, or to CreateTurn, which sets up a turn and asks for its first enemy.
 * countEnemyTurn counts the arrivals of the current turn and is also the index of the next id in
 * the list, so it moves only when a placement is done. bCreating lets one placement run at a time,
 * and bEnd stops further requests and the tick.
 */
#include "game/survival/SurvivalSpawn.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "game/battle/PracticeArena.h"
#include "game/data/SurvivalData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/StatusDz.h"
#include "game/services/QelRemote.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/RequireService.h"
#include "game/shell/TaskUtil.h"
#include "game/survival/SurvivalManager.h"

namespace game {

void SurvivalSpawn::Awake() { _survivalTurn = SurvivalTurn::Load(); }

void SurvivalSpawn::Start() {
  RequireService(survival.Get(), "SurvivalSpawn", "SurvivalManager");
  bCreating = false;
  StartRoutine(WaitForReady());
}

// Polls bReady once a frame, so neither the first enemy nor the turn clock starts before the fight
// does.
rf::Routine SurvivalSpawn::WaitForReady() {
  while (!BadLogic::bReady) co_await rf::NextFrame{};
  StartRun();
}

void SurvivalSpawn::StartRun() {
  if (SurvivalData::bSkip) {
    // The skip is used up here; the next run starts at turn 0 unless it is set again.
    SurvivalData::bSkip = false;
    countTurn = SurvivalData::TurnHigh();
  } else {
    countTurn = 0;
    // The last run's gold is paid again only after a skip to the high turn.
    SurvivalData::SetCoinLateTurn(0);
  }
  lateCountTurn = 0;
  CreateTurn();
  StartRoutine(Ticking());
}

void SurvivalSpawn::CreateTurn() {
  const Turn& first = _survivalTurn.listTurn.front();
  // Derive returns a new Turn, so the old currentTurn can still be read as the previous one while
  // it is being replaced. Taking front() relies on Load giving at least one turn.
  currentTurn = countTurn == 0 ? first : SurvivalTurn::Derive(countTurn, currentTurn, lateCountTurn, first);
  maxEnemyTurn = currentTurn.numberEnemy;
  currentTurnEnemy.listEnemies.clear();
  for (int i = 0; i < maxEnemyTurn; ++i) currentTurnEnemy.listEnemies.push_back(draw.Next());
  countEnemyTurn = 0;
  durationNextTurn = currentTurn.durationNextTurn;
  durationNextEnemyTurn = currentTurn.durationNextEnemy;
  timer = timerNext = 0;
  if (!currentTurnEnemy.listEnemies.empty()) RequestEnemy(currentTurnEnemy.listEnemies.front());
}

void SurvivalSpawn::RequestEnemy(const std::string& id) {
  if (bEnd) return;
  SurvivalManager* manager = survival.Get();
  // Tested before the new enemy is counted: with 10 already in the fight, the next request ends
  // the run instead of adding an eleventh.
  if (manager && manager->countEnemy > kMaxAlive - 1) {
    bEnd = true;
    EventDispatcher::Post(EventID::OnEndGame, EventParam("SURVIVAL"));
    return;
  }
  // One placement at a time; the same enemy is asked for again at the next trigger.
  if (bCreating) return;
  bCreating = true;
  TaskUtil::ScheduleWithTimeScale(
      this, [this, id] { Place(id); }, kPlaceDelay);
}

void SurvivalSpawn::Place(const std::string& id) {
  // Every entrance blocked: the enemy waits at the door rather than land inside another.
  if (countTurn > 0 && posStart.size() > 1 && AllOccupied()) {
    // bCreating stays true through this wait, so other requests are dropped and this retry, every
    // 0.25 s of game time, is the only one pending.
    TaskUtil::ScheduleWithTimeScale(
        this, [this, id] { Place(id); }, kPlaceDelay);
    return;
  }
  SurvivalManager* manager = survival.Get();
  if (manager) manager->EnemyArrives();
  ++countAll;
  std::string path = "EnemiesPrefabs/" + id + "_Enemy";
  if (QelRemote::ShowZombie) path += "_Zombie";
  rf::Scene* scene = Owner()->GetScene();
  rf::Object* enemy = nullptr;
  if (scene && !posStart.empty()) {
    rf::Vec2 at = posStart[static_cast<size_t>(SpawnIndex())];
    enemy = PracticeArena::SpawnFighter(*scene, path, at.x);
  }
  if (enemy) {
    placed.emplace_back(enemy);
  } else {
    rf::Log::Error("SurvivalSpawn: no template " + path);
  }
  // Counts even when the template was missing, so the turn moves on instead of asking for the same
  // id again and again.
  ++countEnemyTurn;
  if (manager) manager->ShowTurn(countTurn, countEnemyTurn);
  bCreating = false;
}

int SurvivalSpawn::SpawnIndex() const {
  if (countTurn == 0 || posStart.size() < 2) return 0;
  rf::Scene* scene = Owner()->GetScene();
  rf::Object* player = scene ? scene->FindWithTag("Player") : nullptr;
  rf::Vec2 from = player ? player->Position() : rf::Vec2{};
  // The farthest point from the player; a point where an enemy still stands is passed over
  // while another is free (a fighter placed inside another locks their limbs together).
  int best = -1;
  // Starting below zero lets a point at distance 0 still be chosen. The second pass, which ignores
  // occupation, runs only when the first found no free point.
  float bestDistance = -1;
  for (int pass = 0; pass < 2 && best < 0; ++pass) {
    for (size_t i = 0; i < posStart.size(); ++i) {
      if (pass == 0 && Occupied(posStart[i])) continue;
      float d = rf::Vec2::Distance(posStart[i], from);
      if (d > bestDistance) {
        bestDistance = d;
        best = static_cast<int>(i);
      }
    }
  }
  return best < 0 ? 0 : best;
}

bool SurvivalSpawn::AllOccupied() const {
  for (rf::Vec2 p : posStart) {
    if (!Occupied(p)) return false;
  }
  return true;
}

bool SurvivalSpawn::Occupied(rf::Vec2 point) const {
  for (const rf::Ref<rf::Object>& ref : placed) {
    rf::Object* enemy = ref.Get();
    // Measured at the enemy's own height, so only the gap in x counts.
    if (enemy && rf::Vec2::Distance(enemy->Position(), {point.x, enemy->Position().y}) < kClearance &&
        enemy->Position().y < 0)
      return true;
  }
  return false;
}

rf::Routine SurvivalSpawn::Ticking() {
  while (true) {
    co_await rf::WaitForSeconds{1};
    if (bEnd) co_return;
    Tick();
  }
}

void SurvivalSpawn::Tick() {
  timer += 1;
  if (timer >= durationNextTurn) {
    timer = 0;
    lateCountTurn = countTurn;
    ++countTurn;
    CreateTurn();
  }
  timerNext += 1;
  if (timerNext >= durationNextEnemyTurn) {
    timerNext = 0;
    if (countEnemyTurn < maxEnemyTurn) NextEnemy();
  }
  if (textTimer) textTimer->text = std::to_string(static_cast<int>(timer));
  if (textTimerNext) textTimerNext->text = std::to_string(static_cast<int>(timerNext));
}

void SurvivalSpawn::NextEnemy() {
  // The interval grows with the arrivals: with a base of 5 s it is 10 s after one enemy and 15 s
  // after two. A kill calls this too, but leaves timerNext running.
  durationNextEnemyTurn = currentTurn.durationNextEnemy * static_cast<float>(countEnemyTurn + 1);
  if (countEnemyTurn < static_cast<int>(currentTurnEnemy.listEnemies.size()))
    RequestEnemy(currentTurnEnemy.listEnemies[static_cast<size_t>(countEnemyTurn)]);
}

void SurvivalSpawn::RemoveEnemy() {
  ++numberKill;
  // The test is on arrivals, not on survivors: while some of the turn are still to come a kill
  // brings the next one early, and after that a kill starts the next turn.
  if (countEnemyTurn < maxEnemyTurn) {
    NextEnemy();
    return;
  }
  lateCountTurn = countTurn;
  ++countTurn;
  CreateTurn();
}

rf::Object* SurvivalSpawn::NearestEnemy(rf::Vec2 from) const {
  rf::Object* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const rf::Ref<rf::Object>& ref : placed) {
    rf::Object* enemy = ref.Get();
    if (!enemy) continue;
    auto* status = enemy->GetComponent<StatusDz>();
    // An enemy without a StatusDz can still be chosen here, while AliveEnemies leaves it out of
    // its count.
    if (status && status->bOver) continue;
    float d = rf::Vec2::Distance(enemy->Position(), from);
    if (d < bestDistance) {
      bestDistance = d;
      best = enemy;
    }
  }
  return best;
}

int SurvivalSpawn::AliveEnemies() const {
  int n = 0;
  for (const rf::Ref<rf::Object>& ref : placed) {
    rf::Object* enemy = ref.Get();
    auto* status = enemy ? enemy->GetComponent<StatusDz>() : nullptr;
    n += status && !status->bOver;
  }
  return n;
}

}  // namespace game
