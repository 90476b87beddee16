/*
 * Supplies the numbers behind the survival waves. Load reads the authored turns, Derive builds
 * each later turn from the one before, EnemyDraw hands out enemy ids without repeats within a
 * round, and KillReward sets the gold of a kill. Only EnemyDraw keeps state between calls; the
 * rest work from their arguments and, for gold, the random source.
 */
#include "game/survival/SurvivalTurn.h"

#include <cmath>

#include "engine/content/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {
namespace {

_Param ReadParam(const rf::AssetNode& node) {
  return {node.GetFloat("_base", 0), node.GetFloat("_bonus", 0)};
}

// The old bonus is folded into the base and a new bonus takes its place: {30, 5} with a new bonus
// of 6 becomes {35, 6}.
_Param Grow(const _Param& p, float bonus) { return {p._base + p._bonus, bonus}; }

}  // namespace

SurvivalTurn SurvivalTurn::Load(std::string_view path) {
  SurvivalTurn definition;
  rf::Asset asset = rf::Asset::Load(path);
  rf::AssetNode list = asset.Ok() ? asset.Root().Child("listTurn") : rf::AssetNode{};
  if (asset.Ok() && list.IsArray()) {
    for (size_t i = 0; i < list.Size(); ++i) {
      rf::AssetNode t = list.At(i);
      Turn turn;
      turn.ID = t.GetInt("ID", static_cast<int>(i));
      // The lower limits keep bad data playable: a turn has at least one enemy and lasts at least
      // one second.
      turn.numberEnemy = std::max(1, t.GetInt("numberEnemy", 1));
      turn.durationNextTurn = std::max(1.0f, t.GetFloat("durationNextTurn", 30));
      turn.durationNextEnemy = std::max(0.0f, t.GetFloat("durationNextEnemy", 5));
      turn.ATK = ReadParam(t.Child("ATK"));
      turn.DEF = ReadParam(t.Child("DEF"));
      turn.HP = ReadParam(t.Child("HP"));
      turn.SPEED = ReadParam(t.Child("SPEED"));
      definition.listTurn.push_back(turn);
    }
  } else if (asset.Ok()) {
    rf::Log::Error("SurvivalTurn " + asset.FileName() + ": no \"listTurn\" array");
  }
  // Also reached when the array is there but empty, so callers may take the front of listTurn
  // unchecked.
  if (definition.listTurn.empty()) {
    // A run still plays: one enemy of plain strength at a time.
    Turn plain;
    plain.numberEnemy = 1;
    plain.durationNextTurn = 30;
    plain.durationNextEnemy = 5;
    plain.ATK = {30, 5};
    plain.DEF = {1, 2};
    plain.HP = {210, 40};
    plain.SPEED = {0.8f, 0};
    definition.listTurn.push_back(plain);
  }
  return definition;
}

// Turns 0 to 2 give 1, turn 3 gives 2 and turn 26 gives 9, where the count stays.
int SurvivalTurn::EnemiesOfTurn(int n) { return n < 27 ? n / 3 + 1 : 9; }

Turn SurvivalTurn::Derive(int n, const Turn& p, int m, const Turn& first) {
  // After a skip the run jumps ahead: it starts from the authored turn, renumbered.
  if (n - m >= 2) return first;
  // The bonuses rise in steps because the fraction is cut off. For turn 1, a is 0.25 and the new
  // HP bonus is 2 + 40 = 42; for turn 4, a is 1 and it is 50. The speed bonus stays 0 until turn
  // 4.
  float a = static_cast<float>(n) * 0.25f;
  Turn t;
  t.ID = n;
  t.numberEnemy = EnemiesOfTurn(n);
  t.durationNextTurn = p.durationNextTurn;
  t.durationNextEnemy = p.durationNextEnemy;
  t.ATK = Grow(p.ATK, std::trunc(a * 5) + 5);
  t.DEF = Grow(p.DEF, std::trunc(a * 3) + 2);
  t.HP = Grow(p.HP, std::trunc(a * 10) + 40);
  t.SPEED = Grow(p.SPEED, std::trunc(a) * 0.1f);
  return t;
}

void EnemyDraw::Refill() {
  listIDRamdom.clear();
  for (int n = 1; n <= 17; ++n) listIDRamdom.push_back("C" + std::to_string(n));
}

std::string EnemyDraw::Next() {
  if (listIDRamdom.empty()) Refill();
  // The last id refills the list at once, so Left() is not empty after a draw. The new round holds
  // that id again, so it can come twice in a row.
  if (listIDRamdom.size() == 1) {
    std::string id = listIDRamdom.front();
    Refill();
    return id;
  }
  int index = rf::Random::RangeInt(0, static_cast<int>(listIDRamdom.size()));
  std::string id = listIDRamdom[static_cast<size_t>(index)];
  listIDRamdom.erase(listIDRamdom.begin() + index);
  return id;
}

// Turns 0 to 2 give 10, turn 3 gives 15, and the cap of 80 is reached at turn 42.
int KillReward::Chance(int countTurn) { return std::min(5 * (countTurn / 3) + 10, 80); }

int KillReward::Choose(const std::vector<int>& weights, float roll) {
  int sum = 0;
  for (int w : weights) sum += w;
  // With weights {10, 90} and a roll of 0.5, left is 50; the first weight does not exceed it, left
  // drops to 40, and index 1 is chosen. A roll of 1 passes every weight and falls to the last
  // index; an empty list gives -1.
  float left = static_cast<float>(sum) * roll;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (static_cast<float>(weights[i]) > left) return static_cast<int>(i);
    left -= static_cast<float>(weights[i]);
  }
  return static_cast<int>(weights.size()) - 1;
}

int KillReward::Gold(int countTurn, int maxEnemyTurn) {
  int c = Chance(countTurn);
  if (Choose({c, 100 - c}, rf::Random::Value()) == 0)
    return 20 * rf::Random::RangeInt(1, std::max(1, maxEnemyTurn) + 1);
  return 20;
}

}  // namespace game
