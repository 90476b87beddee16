#include "app/Runner.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/ExitStatus.h"
#include "app/GameSession.h"
#include "app/HeadlessFrontEnd.h"
#include "app/StopSignals.h"
#include "app/WindowFrontEnd.h"
#include "engine/core/Log.h"
#include "engine/core/RunEnd.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"

namespace app {
namespace {

// A headless run with no limit given stops after this many simulated seconds.
constexpr double kDefaultHeadlessSeconds = 30;
// Without a display, `ragfight` plays this long headless to show that it runs.
constexpr double kNoDisplaySeconds = 10;

bool DisplayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

int RunGame(const CommandLine& options) {
  CommandLine run = options;
  if (!run.verbose) rf::Log::SetConsoleLevel(rf::LogLevel::Warning);
  if (!run.headless && !DisplayAvailable()) {
    std::cerr << "ragfight: no display found; running headless for " << kNoDisplaySeconds
              << " simulated seconds (use --headless to choose the length)\n";
    run.headless = true;
    if (!run.seconds && !run.frames) run.seconds = kNoDisplaySeconds;
  }
  if (run.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!run.seconds && !run.frames) run.seconds = kDefaultHeadlessSeconds;
  }

  std::unique_ptr<FrontEnd> frontEnd;
  if (run.headless) {
    frontEnd = std::make_unique<HeadlessFrontEnd>(run.widthPx, run.heightPx);
  } else {
    frontEnd = std::make_unique<WindowFrontEnd>(run.widthPx, run.heightPx);
  }
  if (!frontEnd->Open()) {
    std::cerr << "ragfight: the " << (run.headless ? "headless renderer" : "window") << " could not open\n";
    return kExitFailure;
  }

  GameSession session;
  std::string error;
  if (!session.Start(run, error)) {
    std::cerr << "ragfight: " << error << "\n";
    return session.StartFailedOnUsage() ? kExitUsage : kExitFailure;
  }

  // Limits count simulated frames headless and real time in a window.
  long long frameLimit = run.frames ? *run.frames : -1;
  double secondsLimit = run.seconds ? *run.seconds : -1;
  long long frames = 0;
  double elapsed = 0;
  while (frameLimit < 0 || frames < frameLimit) {
    if (secondsLimit >= 0 && elapsed + 1e-9 >= secondsLimit) break;
    if (!frontEnd->PumpEvents()) break;
    double frameSeconds = frontEnd->FrameSeconds();
    session.Tick(frameSeconds);
    frontEnd->RenderFrame();
    ++frames;
    elapsed += frameSeconds;
    if (rf::RunEnd::Requested()) break;
  }

  int status = kExitNormal;
  if (rf::RunEnd::Requested()) {
    // The game has logged why (one line naming the file).
    status = rf::RunEnd::Status();
  } else if (int signal = StopSignals::Received()) {
    std::cerr << "ragfight: stopped by " << StopSignals::Name(signal) << " after " << frames << " frames\n";
    status = kExitSignalBase + signal;
  }
  if (!run.screenshotPath.empty()) {
    std::vector<std::string> why;
    bool saved;
    {
      rf::LogCapture capture;  // the reason joins the run's one line
      saved = frontEnd->SaveScreenshot(run.screenshotPath);
      why = capture.Lines();
    }
    if (!saved) {
      std::cerr << "ragfight: the screenshot " << run.screenshotPath << " could not be saved"
                << (why.empty() ? "" : " (" + why.back() + ")") << "\n";
      if (status == kExitNormal) status = kExitFailure;
    }
  }
  // A last try for writes that failed; what is still not in the file is lost with this run. The
  // store said so when saving first failed, so no second line here.
  if (rf::PrefsStore* profile = session.Profile()) {
    profile->Save();
    if (profile->UnsavedWrites() > 0 && status == kExitNormal) status = kExitNotSaved;
  }
  session.Stop();
  return status;
}

}  // namespace app
