/*
 * Turns the tool's argument list into a checked SimOptions, or into a one-line error.
 * ParseSimOptions walks the flags once and stops at the first bad one; level specs go through
 * ParseLevelSpec, which cuts the text with Split and reads ranges with ParseNumbers and ParseInt.
 * Levels end up without repeats and sorted by mode, map and level, an order the campaign walk with
 * earned upgrades relies on. Defaults come from SimOptions itself, except the levels, which are
 * filled in last.
 */
#include "app/SimOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

namespace app::sim {
namespace {

// A mode's place here plus one is its modeIndex, so a new order changes the sorting and the
// report's rows. The error texts spell out these names and the limits below by hand and must be
// changed with them.
constexpr std::array<const char*, 4> kModes{"Normal", "Hard", "SrazyHard", "Nightmare"};
constexpr int kMaps = 5;
constexpr int kLevels = 15;
constexpr int kHeroes = 17;
constexpr int kTopStatLevel = 15;

std::string Quote(const std::string& text) {
  return "\"" + (text.size() > 80 ? text.substr(0, 80) + "..." : text) + "\"";
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(part);
  // getline yields no part after a final separator, so an empty one is added: "1," gives "1" and
  // "", and the number check then rejects it. Empty text gives no parts at all.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// The whole text must be a number: 7x stops early, and an empty or overflowing text fails as well.
// A minus sign is accepted, so callers check the range. `out` may already be changed when this
// returns false, as with 7x.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc{} && ptr == end;
}

// "1-5", "1,3,5", "2": whole numbers in [1, top], in the order given, without repeats.
bool ParseNumbers(const std::string& text, int top, std::vector<int>& out) {
  for (const std::string& item : Split(text, ',')) {
    size_t dash = item.find('-');
    int first = 0, last = 0;
    if (dash == std::string::npos) {
      if (!ParseInt(item, first)) return false;
      last = first;
    } else if (!ParseInt(item.substr(0, dash), first) || !ParseInt(item.substr(dash + 1), last)) {
      return false;
    }
    // Bounds are checked before the loop, so a huge range is never expanded. With top 15, 1-3,2
    // gives 1, 2, 3, while 0-2, 5-1 and 14-16 fail.
    if (first < 1 || last > top || first > last) return false;
    for (int n = first; n <= last; ++n) {
      if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
  }
  return !out.empty();
}

}  // namespace

std::string LevelChoice::LevelArg() const {
  return "map" + std::to_string(map) + "/" + mode + "/" + std::to_string(level);
}

// Adds to `out` what it does not hold yet, so repeated --levels flags build one list. On an error,
// levels from earlier specs in the same text are already in `out`.
bool ParseLevelSpec(const std::string& spec, std::vector<LevelChoice>& out, std::string& error) {
  for (const std::string& one : Split(spec, ';')) {
    std::vector<std::string> parts = Split(one, '/');
    if (parts.size() != 3) {
      error = "--levels takes MAPS/MODES/LEVELS such as map1-5/Normal,Hard/1-15, not " + Quote(one);
      return false;
    }
    // The prefix is dropped once, from the front of the whole list: map1,3 reads as 1,3, but
    // map1,map3 is refused.
    std::string maps = parts[0].rfind("map", 0) == 0 ? parts[0].substr(3) : parts[0];
    std::vector<int> mapNumbers, levelNumbers, modeNumbers;
    if (!ParseNumbers(maps, kMaps, mapNumbers)) {
      error =
          "--levels: the maps are map1 ... map5 as a range or list (map1-5, map1,3), not " + Quote(parts[0]);
      return false;
    }
    if (!ParseNumbers(parts[2], kLevels, levelNumbers)) {
      error = "--levels: the levels are 1 ... 15 as a range or list (1-15, 1,8,15), not " + Quote(parts[2]);
      return false;
    }
    for (const std::string& mode : Split(parts[1], ',')) {
      if (mode == "all") {
        // Replaces what was collected so far; a mode named after `all` is then found as a repeat.
        modeNumbers = {1, 2, 3, 4};
        continue;
      }
      auto found = std::find(kModes.begin(), kModes.end(), mode);
      if (found == kModes.end()) {
        error = "--levels: the modes are Normal, Hard, SrazyHard, Nightmare or all, not " + Quote(mode);
        return false;
      }
      int index = static_cast<int>(found - kModes.begin()) + 1;
      if (std::find(modeNumbers.begin(), modeNumbers.end(), index) == modeNumbers.end())
        modeNumbers.push_back(index);
    }
    for (int m : mapNumbers) {
      for (int mode : modeNumbers) {
        for (int l : levelNumbers) {
          LevelChoice choice{m, kModes[static_cast<size_t>(mode - 1)], mode, l};
          bool known = std::any_of(out.begin(), out.end(), [&](const LevelChoice& c) {
            return c.map == m && c.modeIndex == mode && c.level == l;
          });
          if (!known) out.push_back(choice);
        }
      }
    }
  }
  // The order a player meets them: a mode's maps one after the other, then the next mode.
  std::stable_sort(out.begin(), out.end(), [](const LevelChoice& a, const LevelChoice& b) {
    // Spec order is not kept: map2/Hard/1;map3/Normal/2 puts map3 Normal level 2 first, since the
    // mode is compared before the map.
    if (a.modeIndex != b.modeIndex) return a.modeIndex < b.modeIndex;
    if (a.map != b.map) return a.map < b.map;
    return a.level < b.level;
  });
  return true;
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
  SimOptions options;
  bool levelsGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    std::string text;
    // Moves `i` onto the value so that the loop does not read it as a flag. Whatever follows is
    // taken, even text starting with --.
    auto value = [&]() {
      if (i + 1 >= args.size()) {
        error = flag + " needs a value";
        return false;
      }
      text = args[++i];
      return true;
    };
    if (flag == "--levels") {
      if (!value() || !ParseLevelSpec(text, options.levels, error)) return std::nullopt;
      levelsGiven = true;
    } else if (flag == "--heroes") {
      if (!value()) return std::nullopt;
      // Drops the default C1 and the heroes of an earlier --heroes, so the last use of this flag
      // wins.
      options.heroes.clear();
      if (text == "all") {
        for (int h = 1; h <= kHeroes; ++h) options.heroes.push_back("C" + std::to_string(h));
        continue;
      }
      for (const std::string& hero : Split(text, ',')) {
        int number = 0;
        if (hero.size() < 2 || hero[0] != 'C' || !ParseInt(hero.substr(1), number) || number < 1 ||
            number > kHeroes) {
          error = "--heroes takes hero ids C1 ... C17 joined by commas, or all, not " + Quote(hero);
          return std::nullopt;
        }
        if (std::find(options.heroes.begin(), options.heroes.end(), hero) == options.heroes.end())
          options.heroes.push_back(hero);
      }
    } else if (flag == "--seeds") {
      if (!value()) return std::nullopt;
      if (!ParseInt(text, options.seeds) || options.seeds < 1 || options.seeds > 1000) {
        error = "--seeds takes how many seeds to play (1 ... 1000), not " + Quote(text);
        return std::nullopt;
      }
    } else if (flag == "--upgrades") {
      if (!value()) return std::nullopt;
      if (text == "none") {
        options.upgrades = UpgradePolicy::None;
      } else if (text == "earned") {
        options.upgrades = UpgradePolicy::Earned;
      } else if (ParseInt(text, options.fixedLevel) && options.fixedLevel >= 0 &&
                 options.fixedLevel <= kTopStatLevel) {
        options.upgrades = UpgradePolicy::Fixed;
      } else {
        error = "--upgrades takes none, earned or a stat level 0 ... 15, not " + Quote(text);
        return std::nullopt;
      }
    } else if (flag == "--jobs") {
      if (!value()) return std::nullopt;
      // 0 is refused here because it means not given, which RunSimTool replaces with the core
      // count.
      if (!ParseInt(text, options.jobs) || options.jobs < 1 || options.jobs > 256) {
        error = "--jobs takes how many fights run at once (1 ... 256), not " + Quote(text);
        return std::nullopt;
      }
    } else if (flag == "--ads") {
      if (!value()) return std::nullopt;
      if (text != "complete" && text != "skip" && text != "unavailable") {
        error = "--ads takes complete, skip or unavailable, not " + Quote(text);
        return std::nullopt;
      }
      options.ads = text;
    } else if (flag == "--fight-seconds") {
      if (!value()) return std::nullopt;
      int seconds = 0;
      if (!ParseInt(text, seconds) || seconds < 10 || seconds > 36000) {
        error = "--fight-seconds takes whole simulated seconds (10 ... 36000), not " + Quote(text);
        return std::nullopt;
      }
      options.fightSeconds = seconds;
    } else if (flag == "--out") {
      if (!value()) return std::nullopt;
      options.outDir = text;
    } else if (flag == "--keep-traces") {
      options.keepTraces = true;
    } else {
      error = "sim: unknown option " + Quote(flag);
      return std::nullopt;
    }
  }
  // Checked after the loop because --out may stand anywhere among the flags.
  if (options.outDir.empty()) {
    error = "sim needs --out DIR (where fights.csv and winrate.png go)";
    return std::nullopt;
  }
  // 5 maps x 4 modes x 15 levels = 300 levels. The spec is a fixed, valid one, so the result is
  // not checked.
  if (!levelsGiven) ParseLevelSpec("map1-5/all/1-15", options.levels, error);
  return options;
}

const char* SimUsage() {
  return "usage: ragfight sim --out DIR [--levels map1-5/Normal,Hard/1-15] [--heroes C1,C5|all]\n"
         "                    [--seeds N] [--upgrades none|earned|N] [--jobs N]\n"
         "                    [--ads complete|skip|unavailable] [--fight-seconds S] [--keep-traces]\n";
}

}  // namespace app::sim
