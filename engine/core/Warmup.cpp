/*
 * Holds one callable and invokes it on every Run. The run count rises even when no work is
 * installed.
 */
#include "engine/core/Warmup.h"

namespace rf {
namespace {

struct WarmupState {
  std::function<void()> work;
  int runs = 0;
};

WarmupState& State() {
  static WarmupState state;
  return state;
}

}  // namespace

void Warmup::SetWork(std::function<void()> work) { State().work = std::move(work); }

void Warmup::Run() {
  ++State().runs;
  if (State().work) State().work();
}

int Warmup::RunCount() { return State().runs; }

}  // namespace rf
