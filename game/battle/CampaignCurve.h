#pragma once
// The campaign's difficulty curve: a few numbers per map and mode from which the builders write
// the level texts (queues and enemy stats) and the gold and experience texts. Authored in
// "EnemyInMap/CampaignCurve" (a text table; see resources/README.md). Between level 1 and
// level 15 the enemy stats change by the same factor each level; speed, queue lengths, gold and
// experience follow a straight line. An optional ease line softens a map and mode's first levels.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct CurveStats {
  double atk1 = 0, atk15 = 0, def1 = 0, def15 = 0, hp1 = 0, hp15 = 0, speed1 = 0, speed15 = 0;
};
struct CurvePay {
  double gold1 = 0, gold15 = 0, exp1 = 0, exp15 = 0;
};
// The first levels of a map and mode may ease a player in: level 1's enemies have their ATK and
// HP times `factor`, rising by a steady factor to the full curve at `level`.
struct CurveEase {
  int level = 1;  // 1: no easing
  double factor = 1;
};
struct CurveQueue {
  int enemies1 = 1;   // enemies on level 1
  int enemies14 = 1;  // enemies on level 14; level 15 has as many, its last one the boss
};

struct EnemyStats {
  double atk = 0, def = 0, hp = 0, speed = 0;
};

class CampaignCurve {
 public:
  static constexpr int kMaps = 5;
  static constexpr int kModes = 4;
  static constexpr int kLevels = 15;
  static constexpr const char* kPath = "EnemyInMap/CampaignCurve";

  std::array<CurveQueue, kMaps> queue{};
  std::array<std::array<CurveStats, kModes>, kMaps> stats{};
  std::array<std::array<CurvePay, kModes>, kMaps> pay{};
  std::array<std::array<CurveEase, kModes>, kMaps> ease{};  // optional lines
  // The boss's stats against a regular of its level, and how much stronger each later entry of
  // a queue is than the one before.
  double bossAtk = 1, bossDef = 1, bossHp = 1, rankStep = 0;

  // Reads the shipped curve; nullopt (one log line naming the file and line) on a fault.
  static std::optional<CampaignCurve> Load();
  // Reads a curve text; every map and mode must be given exactly once.
  static std::optional<CampaignCurve> Parse(std::string_view text, std::string_view fileName);

  int QueueLength(int map, int level) const;
  // The `index`th enemy (0 = first) of a level's queue; mode 1 ... 4.
  EnemyStats Enemy(int map, int mode, int level, int index, bool boss) const;
  int Gold(int map, int mode, int level) const;
  int Exp(int map, int mode, int level) const;
};

}  // namespace game
