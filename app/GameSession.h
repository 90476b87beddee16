#pragma once
// One run of the game inside this process: profile, clocks, random seed, trace and the first
// scene. The runner drives it with a front end; scenario tests drive it directly, frame by frame.
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace rf {
class PrefsStore;
class ProfileAnalytics;
}  // namespace rf

namespace app {

class GameSession {
 public:
  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Sets everything up and queues the first scene (loaded by the first frame). False, with
  // `error` set to a one-line reason, when the run cannot start.
  bool Start(const CommandLine& options, std::string& error);
  // The last Start failed because of the command line (exit status 2), not the machine.
  bool StartFailedOnUsage() const { return usageError_; }
  // Runs `frames` frames of 1/60 s each (headless timing). Every frame is one rf::GameFrame:
  // input queued before it (a test's or the bot's tap) is routed to the UI in it. The profile
  // writes a frame makes are one transaction, in the file when the frame ends.
  void StepFrames(int frames);
  void StepSeconds(double seconds);
  // One frame of `realSeconds` (the windowed loop).
  void Tick(double realSeconds);
  // Ends the run: scenes destroyed, trace closed, profile closed.
  void Stop();

  rf::PrefsStore* Profile() const { return profile_.get(); }
  static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

 private:
  std::unique_ptr<rf::PrefsStore> profile_;
  std::unique_ptr<rf::ProfileAnalytics> analytics_;
  bool running_ = false;
  bool usageError_ = false;
};

}  // namespace app
