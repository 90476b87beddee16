/*
 * Keeps the latest stop signal in one flag that the handler sets and the run polls.
 */
#include "app/StopSignals.h"

#include <signal.h>

namespace app {
namespace {

// The handler may interrupt any code, so it only stores to this type, which the language allows
// there.
volatile sig_atomic_t received = 0;

void Remember(int signal) { received = signal; }

}  // namespace

void StopSignals::Install() {
  struct sigaction action {};
  action.sa_handler = Remember;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int StopSignals::Received() { return received; }

const char* StopSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
  }
  return "a signal";
}

void StopSignals::Reset() { received = 0; }

}  // namespace app
