#pragma once
// The rules for a player's name: trimmed, 1 ... 16 characters of valid UTF-8. A typed name
// that breaks them is logged once and mended (cut to length) or replaced by `fallback`.
#include <string>
#include <string_view>

namespace game {

struct PlayerName {
  static constexpr int kMaxCharacters = 16;
  static std::string Sanitize(std::string_view typed, std::string_view fallback);
};

}  // namespace game
