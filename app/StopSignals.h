#pragma once
// SIGTERM and SIGINT ask a headless run to stop: the frame that is running ends, then the loop
// stops and the run ends cleanly (profile saved, trace closed) with status 128 + the signal.
namespace app {

class StopSignals {
 public:
  // Installs the handlers (again after SDL or anyone else replaced them).
  static void Install();
  // The signal that asked to stop, 0 when none did.
  static int Received();
  // "SIGTERM" or "SIGINT".
  static const char* Name(int signal);
  // Forgets a received signal (tests).
  static void Reset();
};

}  // namespace app
