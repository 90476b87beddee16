#pragma once
// The command line of the game (a contract that tests and tools rely on).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = false;
  std::string profilePath;  // "" = the user's data folder
  std::optional<unsigned long long> seed;
  std::string now;  // ISO date-time of the device clock at start, "" = system clock
  std::optional<double> seconds;
  std::optional<long long> frames;
  bool autoplay = false;
  std::string scene;
  std::string level;
  std::string hero;
  std::string ads;  // complete|skip|unavailable
  std::string tracePath;
  std::string screenshotPath;
  std::string remoteSettingsPath;  // "" = beside the profile
  bool verbose = false;
  int battles = 0;  // --battles N: end the run after N battle results; 0 = no limit
  // `ragfight sim ...`: the words after "sim".
  std::optional<std::vector<std::string>> simArgs;
  // --size WxH: the headless frames' size, or the window's first size; 0 = the default.
  int widthPx = 0;
  int heightPx = 0;
  // `ragfight prefs ...`: the words after "prefs".
  std::optional<std::vector<std::string>> prefsArgs;
};

// `text` in double quotes for an error line, cut after its first 80 characters ("...").
std::string QuoteArgument(std::string_view text);

// Parses argv[1..]. On a bad command line returns nullopt and sets `error` to a one-line reason.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

}  // namespace app
