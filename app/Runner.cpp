#include "app/Runner.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/GameSession.h"
#include "app/HeadlessFrontEnd.h"
#include "app/WindowFrontEnd.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/shell/LaunchOptions.h"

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
    frontEnd = std::make_unique<HeadlessFrontEnd>();
  } else {
    frontEnd = std::make_unique<WindowFrontEnd>();
  }
  if (!frontEnd->Open()) {
    std::cerr << "ragfight: the " << (run.headless ? "headless renderer" : "window") << " could not open\n";
    return 1;
  }

  GameSession session;
  std::string error;
  if (!session.Start(run, error)) {
    std::cerr << "ragfight: " << error << "\n";
    return 1;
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
    if (game::LaunchOptions::stopRequested) break;
  }

  int status = 0;
  if (!run.screenshotPath.empty() && !frontEnd->SaveScreenshot(run.screenshotPath)) {
    std::cerr << "ragfight: the screenshot " << run.screenshotPath << " could not be saved\n";
    status = 1;
  }
  session.Stop();
  return status;
}

}  // namespace app
