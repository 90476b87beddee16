/*
 * Turns a tab-separated text into the campaign's difficulty tables and computes a level's queue
 * length, enemy stats, gold and experience from them. Parsing stops at the first fault, logs it
 * and hands back nothing, so a caller holds either a complete curve or none. The lookups
 * interpolate between the values stored for a map and mode. They check no arguments: map, mode and
 * level count from 1, while an enemy's index counts from 0.
 */
#include "game/battle/CampaignCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// The position in this list plus one is the mode number, and a line's mode field must match one of
// these spellings exactly.
constexpr std::array<std::string_view, 4> kModeNames{"Normal", "Hard", "SrazyHard", "Nightmare"};

// Splits at tabs, trims spaces and carriage returns, and drops empty fields. Several tabs in a row
// therefore align columns without shifting the fields, and a blank line yields an empty list.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (start <= line.size()) {
    size_t tab = line.find('\t', start);
    std::string_view field =
        line.substr(start, tab == std::string_view::npos ? line.size() - start : tab - start);
    size_t first = field.find_first_not_of(" \r");
    size_t last = field.find_last_not_of(" \r");
    if (first != std::string_view::npos) fields.emplace_back(field.substr(first, last - first + 1));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

// The whole field must be a number: "12x" fails because strtod stops before the end. Negative,
// infinite and NaN values fail too.
bool Number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= 0;
}

// A straight line that gives `first` at level 1 and `last` at level 15: from 100 to 240, level 8
// is 7 of 14 steps along, so 170.
double Along(double first, double last, int level) {
  return first + (last - first) * (level - 1) / (CampaignCurve::kLevels - 1);
}

// Stats grow (or shrink) by the same factor each level, so an attack that falls while the
// health rises keeps their product on a steady course instead of bulging mid-map.
double Growing(double first, double last, int level) {
  // A constant factor needs two positive ends: a zero start would divide by zero, so such a pair
  // follows the straight line.
  if (first <= 0 || last <= 0) return Along(first, last, level);
  // From 100 to 400, level 8 gives 100 * 4^(7/14) = 200, where a straight line would give 250.
  return first * std::pow(last / first, static_cast<double>(level - 1) / (CampaignCurve::kLevels - 1));
}

}  // namespace

std::optional<CampaignCurve> CampaignCurve::Load() {
  std::optional<std::string> text = rf::Resources::LoadText(kPath);
  if (!text) {
    rf::Log::Error(std::string("campaign curve \"") + kPath + "\" is missing");
    return std::nullopt;
  }
  // The resource path carries no extension; it is added here only for the log messages.
  return Parse(*text, std::string(kPath) + ".txt");
}

// Each line is checked in full before its values are stored. The seen flags reject a repeated line
// at once and, after the loop, reveal the missing ones; ease lines are optional, so they are only
// checked for repeats.
std::optional<CampaignCurve> CampaignCurve::Parse(std::string_view text, std::string_view fileName) {
  CampaignCurve curve;
  std::array<bool, kMaps> queueSeen{};
  std::array<std::array<bool, kModes>, kMaps> statsSeen{}, paySeen{}, easeSeen{};
  bool bossSeen = false;
  int lineNumber = 0;
  size_t start = 0;
  auto fault = [&](const std::string& why) {
    rf::Log::Error(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + why);
    return std::nullopt;
  };
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
    // After the last line, start moves past the end of the text, which ends the loop.
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++lineNumber;
    std::vector<std::string> f = Fields(line);
    // Fields never returns an empty string, so reading the first character is safe once the list
    // is known to hold something.
    if (f.empty() || f[0][0] == '#') continue;
    if (f[0] != "queue" && f[0] != "stats" && f[0] != "pay" && f[0] != "ease" && f[0] != "boss")
      return fault("unknown line kind \"" + f[0].substr(0, 40) + "\" (queue, stats, pay, ease, boss)");
    std::vector<double> n;
    // The index of the first numeric field: after kind, map and mode it is 3, after kind and map
    // 2, after the kind alone 1.
    size_t firstNumber = (f[0] == "stats" || f[0] == "pay" || f[0] == "ease") ? 3 : f[0] == "queue" ? 2 : 1;
    for (size_t i = firstNumber; i < f.size(); ++i) {
      double value = 0;
      if (!Number(f[i], value))
        return fault("\"" + f[i].substr(0, 40) + "\" is not a number of zero or more");
      n.push_back(value);
    }
    int map = 0;
    if (f[0] != "boss") {
      if (f.size() < 2 || f[1].size() != 4 || f[1].rfind("map", 0) != 0 || f[1][3] < '1' || f[1][3] > '5')
        return fault("the second field names the map, map1 ... map5");
      map = f[1][3] - '0';
    }
    int mode = 0;
    if (firstNumber == 3) {
      auto found = std::find(kModeNames.begin(), kModeNames.end(), f.size() > 2 ? f[2] : "");
      if (found == kModeNames.end()) return fault("the third field names the mode, Normal ... Nightmare");
      mode = static_cast<int>(found - kModeNames.begin()) + 1;
    }
    // True the first time a table entry is given, marking it as taken; false for a repeat.
    auto slot = [&](bool& seen) {
      if (seen) return false;
      seen = true;
      return true;
    };
    if (f[0] == "queue") {
      // Both counts lie in 1 ... 5 and the second may not be smaller, so a queue never shrinks
      // towards level 14.
      if (n.size() != 2 || n[0] < 1 || n[1] > 5 || n[0] > n[1])
        return fault("queue MAP takes two counts 1 ... 5");
      if (!slot(queueSeen[map - 1])) return fault("map" + std::to_string(map) + " has a second queue line");
      curve.queue[map - 1] = {static_cast<int>(n[0]), static_cast<int>(n[1])};
    } else if (f[0] == "stats") {
      if (n.size() != 8) return fault("stats MAP MODE takes ATK, DEF, HP and speed at levels 1 and 15");
      if (!slot(statsSeen[map - 1][mode - 1])) return fault("a second stats line for this map and mode");
      curve.stats[map - 1][mode - 1] = {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]};
    } else if (f[0] == "pay") {
      if (n.size() != 4) return fault("pay MAP MODE takes gold and experience at levels 1 and 15");
      if (!slot(paySeen[map - 1][mode - 1])) return fault("a second pay line for this map and mode");
      curve.pay[map - 1][mode - 1] = {n[0], n[1], n[2], n[3]};
    } else if (f[0] == "ease") {
      // A level of at least 2 keeps the division by e.level - 1 in Enemy away from zero.
      if (n.size() != 2 || n[0] != std::floor(n[0]) || n[0] < 2 || n[0] > kLevels || n[1] <= 0 || n[1] > 1)
        return fault(
            "ease MAP MODE takes the level of the full curve (2 ... 15) and level 1's factor (above 0, at "
            "most 1)");
      if (!slot(easeSeen[map - 1][mode - 1])) return fault("a second ease line for this map and mode");
      curve.ease[map - 1][mode - 1] = {static_cast<int>(n[0]), n[1]};
    } else {
      if (n.size() != 4) return fault("boss takes the ATK, DEF and HP factors and the queue's rank step");
      if (!slot(bossSeen)) return fault("a second boss line");
      curve.bossAtk = n[0];
      curve.bossDef = n[1];
      curve.bossHp = n[2];
      curve.rankStep = n[3];
    }
  }
  lineNumber = 0;
  for (int m = 0; m < kMaps; ++m) {
    if (!queueSeen[m]) return fault("map" + std::to_string(m + 1) + " has no queue line");
    for (int mode = 0; mode < kModes; ++mode) {
      std::string which = "map" + std::to_string(m + 1) + " " + std::string(kModeNames[mode]);
      if (!statsSeen[m][mode]) return fault(which + " has no stats line");
      if (!paySeen[m][mode]) return fault(which + " has no pay line");
    }
  }
  if (!bossSeen) return fault("the boss line is missing");
  return curve;
}

// A straight line over the 13 steps from level 1 to 14, rounded; level 15 counts as 14. With 2 and
// 5 enemies, level 8 gives 2 + 3 * 7 / 13 = 3.6, so 4.
int CampaignCurve::QueueLength(int map, int level) const {
  const CurveQueue& q = queue[static_cast<size_t>(map - 1)];
  int upTo14 = std::min(level, kLevels - 1);
  return static_cast<int>(std::lround(q.enemies1 + (q.enemies14 - q.enemies1) * (upTo14 - 1) / 13.0));
}

// Multiplies the level's base stats by the factors for queue position, easing and boss. Defence is
// not eased, and speed takes none of the three factors.
EnemyStats CampaignCurve::Enemy(int map, int mode, int level, int index, bool boss) const {
  const CurveStats& s = stats[static_cast<size_t>(map - 1)][static_cast<size_t>(mode - 1)];
  const CurveEase& e = ease[static_cast<size_t>(map - 1)][static_cast<size_t>(mode - 1)];
  // Rank grows by addition: with a rankStep of 0.1 the third enemy (index 2) gets 1.2.
  double rank = 1.0 + rankStep * index;
  // With full strength at level 5 and a factor of 0.5, level 1 gets 0.5, level 3 gets 0.5^(2/4) =
  // 0.71 and level 5 gets 1. The default ease level of 1 is never above a valid level, so it skips
  // the division.
  double eased =
      level < e.level ? std::pow(e.factor, static_cast<double>(e.level - level) / (e.level - 1)) : 1.0;
  return {Growing(s.atk1, s.atk15, level) * rank * eased * (boss ? bossAtk : 1.0),
          Growing(s.def1, s.def15, level) * rank * (boss ? bossDef : 1.0),
          Growing(s.hp1, s.hp15, level) * rank * eased * (boss ? bossHp : 1.0),
          Along(s.speed1, s.speed15, level)};
}

// Rounds to the nearest multiple of 5: from 100 to 200, level 2 is 107.1, which pays 105.
int CampaignCurve::Gold(int map, int mode, int level) const {
  const CurvePay& p = pay[static_cast<size_t>(map - 1)][static_cast<size_t>(mode - 1)];
  return static_cast<int>(std::lround(Along(p.gold1, p.gold15, level) / 5.0)) * 5;
}

int CampaignCurve::Exp(int map, int mode, int level) const {
  const CurvePay& p = pay[static_cast<size_t>(map - 1)][static_cast<size_t>(mode - 1)];
  return static_cast<int>(std::lround(Along(p.exp1, p.exp15, level)));
}

}  // namespace game
