#include "engine/core/ProcessReset.h"

#include <vector>

namespace rf {
namespace {

// A function-local static: registrations come from other files' static initialisers, whose
// order against this file is unspecified.
std::vector<ProcessReset::Fn>& Registered() {
  static std::vector<ProcessReset::Fn> resets;
  return resets;
}

}  // namespace

ProcessReset::ProcessReset(Fn reset) {
  if (reset) Registered().push_back(reset);
}

void ProcessReset::RunAll() {
  for (Fn reset : Registered()) reset();
}

int ProcessReset::Count() { return static_cast<int>(Registered().size()); }

}  // namespace rf
