#include "app/CommandLine.h"

#include <charconv>

#include "game/battle/MainBattle.h"

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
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
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = flag + " needs a value";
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
      unsigned long long seed = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, seed)) {
        error = "--seed needs a whole number, not \"" + text + "\"";
        return std::nullopt;
      }
      line.seed = seed;
    } else if (flag == "--now") {
      if (!value(line.now)) return std::nullopt;
    } else if (flag == "--seconds") {
      double seconds = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, seconds) || seconds < 0) {
        error = "--seconds needs a number of seconds, not \"" + text + "\"";
        return std::nullopt;
      }
      line.seconds = seconds;
    } else if (flag == "--frames") {
      long long frames = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, frames) || frames < 0) {
        error = "--frames needs a whole number of frames, not \"" + text + "\"";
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
        error = "--level takes mapN/MODE/L (map1 … map5, Normal|Hard|SrazyHard|Nightmare, 1 … 15), not \"" +
                line.level + "\"";
        return std::nullopt;
      }
    } else if (flag == "--hero") {
      if (!value(line.hero)) return std::nullopt;
    } else if (flag == "--ads") {
      if (!value(line.ads)) return std::nullopt;
      if (line.ads != "complete" && line.ads != "skip" && line.ads != "unavailable") {
        error = "--ads takes complete, skip or unavailable, not \"" + line.ads + "\"";
        return std::nullopt;
      }
    } else if (flag == "--trace") {
      if (!value(line.tracePath)) return std::nullopt;
    } else if (flag == "--screenshot") {
      if (!value(line.screenshotPath)) return std::nullopt;
    } else if (flag == "--remote-settings") {
      if (!value(line.remoteSettingsPath)) return std::nullopt;
    } else {
      error = "unknown option \"" + flag + "\" (see README.md for the command line)";
      return std::nullopt;
    }
  }
  return line;
}

}  // namespace app
