#include "game/data/ProfileIO.h"

#include <algorithm>
#include <climits>
#include <set>

#include "engine/core/Log.h"

namespace game::profile {

int ReadCount(std::string_view key, int defaultValue) {
  int value = ReadInt(key, defaultValue);
  if (value >= 0) return value;
  // Once per profile, key and value: a count is read often, the fault is news only once.
  static std::set<std::string> reported;
  const std::string& path = rf::Prefs::Current().Path();
  std::string name = path.empty() ? std::string("profile (in memory)") : "profile " + path;
  if (reported.insert(name + "\n" + std::string(key) + "\n" + std::to_string(value)).second) {
    rf::Log::Warning(name + ": key \"" + std::string(key) + "\" holds " + std::to_string(value) +
                     ", below 0; reading 0");
  }
  return 0;
}

int AddToCount(int count, long long amount) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + amount, 0, INT_MAX));
}

}  // namespace game::profile
