#pragma once
// Runs the ragfight executable as a player or a tool would, collecting its exit status and
// everything it printed.
#include <string>

namespace testsupport {

struct GameRun {
  int status = -1;
  std::string output;
};

// `environment` goes before the command ("env -u SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy").
GameRun RunGame(const std::string& arguments, const std::string& environment = "");

}  // namespace testsupport
