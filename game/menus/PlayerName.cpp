/*
 * Turns typed text into a name that can be kept: it trims first, then rejects broken or empty
 * text, and cuts last, when the bytes are known to be valid.
 */
#include "game/menus/PlayerName.h"

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"

namespace game {

std::string PlayerName::Sanitize(std::string_view typed, std::string_view fallback) {
  size_t a = typed.find_first_not_of(" \t\r\n");
  size_t b = typed.find_last_not_of(" \t\r\n");
  // Text of blanks alone has no first character to find; it becomes empty and ends in the fallback
  // below.
  std::string name = a == std::string_view::npos ? std::string() : std::string(typed.substr(a, b - a + 1));
  int count = rf::InputField::CountCodePoints(name);
  if (count < 0) {
    rf::Log::Warning("A player name that is not valid UTF-8 was typed: \"" + std::string(fallback) +
                     "\" is kept");
    return std::string(fallback);
  }
  if (count == 0) {
    rf::Log::Warning("An empty player name was typed: \"" + std::string(fallback) + "\" is kept");
    return std::string(fallback);
  }
  if (count > kMaxCharacters) {
    // Cut after the 16th code point.
    size_t i = 0;
    for (int seen = 0; seen < kMaxCharacters && i < name.size(); ++seen) {
      // The lead byte tells the length: 0xC3 >> 5 is 6, so 2 bytes. Whole characters are skipped
      // and none is split.
      auto c = static_cast<unsigned char>(name[i]);
      i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : 4;
    }
    rf::Log::Warning("A player name of " + std::to_string(count) + " characters was typed: cut to " +
                     std::to_string(kMaxCharacters));
    name.resize(i);
  }
  return name;
}

}  // namespace game
