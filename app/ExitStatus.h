#pragma once
// The exit statuses of `ragfight` (listed in the README; tools rely on them).
#include "engine/core/RunEnd.h"

namespace app {

constexpr int kExitNormal = 0;
// The run could not do what it was asked (no window, no profile, no screenshot).
constexpr int kExitFailure = 1;
// The command line is wrong: one line names the argument.
constexpr int kExitUsage = 2;
// Play went on, but progress could not be saved to the profile (read-only, full disk, another copy).
constexpr int kExitNotSaved = 3;
// A battle could not start: its level, enemy queue or hero could not be read.
constexpr int kExitBattleCannotStart = rf::RunEnd::kContentUnreadable;
// Stopped by a signal: 128 + its number (143 for SIGTERM, 130 for SIGINT).
constexpr int kExitSignalBase = 128;

}  // namespace app
