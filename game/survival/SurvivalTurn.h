#pragma once
// The survival waves: the authored first turn ("Survival/SurvivalTurn") and the rules that
// derive every later turn from the one before, the random draw of enemy heroes, and the
// reward of a kill. Pure rules: the spawner and the manager hold the state.
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One stat of a turn: the k-th enemy (k from 0) gets _base + _bonus x (k + 1).
struct _Param {
  float _base = 0;
  float _bonus = 0;
};

struct Turn {
  int ID = 0;
  int numberEnemy = 0;
  float durationNextTurn = 0;   // seconds after which the next turn starts anyway
  float durationNextEnemy = 0;  // base interval between arrivals, seconds
  _Param ATK, DEF, HP, SPEED;
};

struct SurvivalTurn {
  static constexpr const char* kPath = "Survival/SurvivalTurn";
  std::vector<Turn> listTurn;

  // The authored turns; a missing or bad file logs one line naming it and gives one plain turn.
  static SurvivalTurn Load(std::string_view path = kPath);
  // Turn `n` after `previous` (numbered `m`); `first` is the authored first turn.
  static Turn Derive(int n, const Turn& previous, int m, const Turn& first);
  // The enemies of turn n by the formula (turn 0 takes its count from the definition).
  static int EnemiesOfTurn(int n);
};

struct TurnEnemy {
  std::vector<std::string> listEnemies;
};

// The heroes not yet drawn: all 17 come before any repeats.
class EnemyDraw {
 public:
  EnemyDraw() { Refill(); }
  // Draws one id (uses the game's random source).
  std::string Next();
  const std::vector<std::string>& Left() const { return listIDRamdom; }

 private:
  void Refill();
  std::vector<std::string> listIDRamdom;
};

struct KillReward {
  // The chance in per cent that a kill in `countTurn` pays more than the plain 20 gold.
  static int Chance(int countTurn);
  // The gold of a kill: 20 x a random 1 … maxEnemyTurn with the chance, else 20.
  static int Gold(int countTurn, int maxEnemyTurn);
  // The weighted choice over weights with `roll` in [0, 1]: the index chosen.
  static int Choose(const std::vector<int>& weights, float roll);
  static int Exp(int countTurn) { return 50 * countTurn; }
};

}  // namespace game
