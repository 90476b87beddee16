#pragma once
// The once-only key test: true exactly once per key, for as long as the profile lives.
#include <string_view>

namespace game {

class OnceKey {
 public:
  // If the integer under `key` is not 0, false; else stores 1, saves and answers true.
  static bool Check(std::string_view key);
};

}  // namespace game
