/*
 * Turns the words after the program name into a CommandLine, or into one line of error text and no
 * result. A first word of sim or prefs hands the remaining words over unread; otherwise one loop
 * walks the flags left to right, taking a value from the next word where a flag needs one. The
 * first bad word ends the parse. Rules that tie two options together run after the loop, so flags
 * may come in any order, and a repeated flag keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "engine/core/DeviceClock.h"
#include "game/battle/MainBattle.h"

namespace app {
namespace {

// Succeeds only when the number fills the whole text: for "12x" from_chars stops at the x, so ptr
// differs from end and the result is false. Empty text, leading spaces, a plus sign and values out
// of range for T fail as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

constexpr int kMinSizePx = 160;
constexpr int kMaxSizePx = 8192;

}  // namespace

std::string QuoteArgument(std::string_view text) {
  constexpr std::size_t kMaxQuoted = 80;
  std::string quoted = "\"";
  quoted.append(text.substr(0, kMaxQuoted));
  // Exactly 80 characters pass uncut; 81 become the first 80 plus the dots.
  if (text.size() > kMaxQuoted) quoted += "...";
  return quoted + "\"";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
  // Only the first word can select a tool; where a flag is expected later on, sim is an unknown
  // option.
  if (!args.empty() && args[0] == "sim") {
    line.simArgs = std::vector<std::string>(args.begin() + 1, args.end());
    return line;
  }
  if (!args.empty() && args[0] == "prefs") {
    std::vector<std::string> rest(args.begin() + 1, args.end());
    line.prefsArgs = rest;
    return line;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Moves the loop's own index past the value, so the next round starts at the following flag.
    // The next word is taken as it is: --profile --headless makes --headless the path.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = QuoteArgument(flag) + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (flag == "--headless") {
      line.headless = true;
    } else if (flag == "--autoplay") {
      line.autoplay = true;
    } else if (flag == "--verbose") {
      line.verbose = true;
    } else if (flag == "--profile") {
      if (!value(line.profilePath)) return std::nullopt;
    } else if (flag == "--seed") {
      // Unsigned, so from_chars takes no minus sign and --seed -1 is refused.
      unsigned long long seed = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, seed)) {
        error = "--seed needs a whole number, not " + QuoteArgument(text);
        return std::nullopt;
      }
      line.seed = seed;
    } else if (flag == "--now") {
      if (!value(line.now)) return std::nullopt;
      // Only checks the text; GameSession::Start parses it again to set the clock.
      if (!rf::DateTime::ParseIso(line.now)) {
        error = "--now needs a date-time like 2026-12-23T08:30:00, not " + QuoteArgument(line.now);
        return std::nullopt;
      }
    } else if (flag == "--seconds") {
      double seconds = 0;
      if (!value(text)) return std::nullopt;
      // A run must end: no NaN, no infinity, nothing that never comes.
      if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds <= 0) {
        error = "--seconds needs a finite number of seconds above 0, not " + QuoteArgument(text);
        return std::nullopt;
      }
      line.seconds = seconds;
    } else if (flag == "--frames") {
      long long frames = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, frames) || frames <= 0) {
        error = "--frames needs a whole number of frames above 0, not " + QuoteArgument(text);
        return std::nullopt;
      }
      line.frames = frames;
    } else if (flag == "--battles") {
      int battles = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, battles) || battles < 1) {
        error = "--battles needs a whole number of battles of at least 1, not \"" + text.substr(0, 80) + "\"";
        return std::nullopt;
      }
      line.battles = battles;
    } else if (flag == "--scene") {
      if (!value(line.scene)) return std::nullopt;
    } else if (flag == "--level") {
      if (!value(line.level)) return std::nullopt;
      if (!game::MainBattle::ParseLevel(line.level)) {
        error = "--level takes mapN/MODE/L (map1 … map5, Normal|Hard|SrazyHard|Nightmare, 1 … 15), not " +
                QuoteArgument(line.level);
        return std::nullopt;
      }
    } else if (flag == "--hero") {
      // An unknown hero is the scene's to report: it falls back to the profile's hero.
      if (!value(line.hero)) return std::nullopt;
    } else if (flag == "--ads") {
      if (!value(line.ads)) return std::nullopt;
      if (line.ads != "complete" && line.ads != "skip" && line.ads != "unavailable") {
        error = "--ads takes complete, skip or unavailable, not " + QuoteArgument(line.ads);
        return std::nullopt;
      }
    } else if (flag == "--trace") {
      if (!value(line.tracePath)) return std::nullopt;
    } else if (flag == "--screenshot") {
      if (!value(line.screenshotPath)) return std::nullopt;
    } else if (flag == "--size") {
      if (!value(text)) return std::nullopt;
      size_t x = text.find('x');
      int w = 0, h = 0;
      // The npos test must come first: npos + 1 wraps to 0, and the height would be read from the
      // start of the text. For 1280x720 the x is at 4, giving 1280 and 720; 1280x720x2 fails
      // because 720x2 is not used up.
      if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) ||
          !ParseNumber(text.substr(x + 1), h) || w < kMinSizePx || h < kMinSizePx || w > kMaxSizePx ||
          h > kMaxSizePx) {
        error = "--size takes WIDTHxHEIGHT in pixels (" + std::to_string(kMinSizePx) + " to " +
                std::to_string(kMaxSizePx) + "), not \"" + text + "\"";
        return std::nullopt;
      }
      line.widthPx = w;
      line.heightPx = h;
    } else if (flag == "--remote-settings") {
      if (!value(line.remoteSettingsPath)) return std::nullopt;
    } else {
      error = "unknown option " + QuoteArgument(flag) + " (see README.md for the command line)";
      return std::nullopt;
    }
  }
  // Options that only one kind of run reads are refused elsewhere rather than ignored.
  if (!line.level.empty() && line.scene != "Main") {
    error = "--level needs --scene Main (the campaign battle it starts)";
    return std::nullopt;
  }
  if (!line.hero.empty() && line.scene != "Main" && line.scene != "Practice") {
    error = "--hero needs --scene Main or --scene Practice (the fights it picks the hero for)";
    return std::nullopt;
  }
  return line;
}

}  // namespace app
