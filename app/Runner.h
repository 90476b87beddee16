#pragma once
// Runs the game with a front end: a window when one can open (or was asked for), otherwise
// headless. Returns the process's exit status.
#include "app/CommandLine.h"

namespace app {

int RunGame(const CommandLine& options);

}  // namespace app
