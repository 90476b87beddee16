#include "app/GameSession.h"

#include <filesystem>
#include <vector>

#include "app/ProfilePath.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunEnd.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/ProfileAnalytics.h"
#include "engine/ui/GameFrame.h"
#include "game/boot/GameSetup.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/SceneName.h"

namespace app {

GameSession::GameSession() = default;

GameSession::~GameSession() { Stop(); }

bool GameSession::Start(const CommandLine& options, std::string& error) {
  Stop();
  usageError_ = false;
  rf::Engine::Reset();
  rf::RunEnd::Reset();
  game::ResetProcessState();

  // Headless runs are repeatable: a fixed seed unless one is given, and a clock that moves with
  // simulated time. A windowed run seeds from the wall clock.
  if (options.seed) {
    rf::Random::Seed(*options.seed);
  } else {
    rf::Random::Seed(options.headless ? 1 : static_cast<uint64_t>(std::time(nullptr)));
  }
  rf::DeviceClock::UseSystemClock();
  rf::DeviceClock::SetFollowsSimulatedTime(options.headless);
  if (!options.now.empty()) {
    auto now = rf::DateTime::ParseIso(options.now);
    if (!now) {
      error = "--now needs a date-time like 2026-12-23T08:30:00, not " + QuoteArgument(options.now);
      usageError_ = true;
      return false;
    }
    rf::DeviceClock::Set(*now);
  }
  rf::UrlOpener::SetHeadless(options.headless);
  // Headless runs are silent: no audio device is opened, so none is waited for at exit.
  rf::AudioSystem::SetDeviceAllowed(!options.headless);

  if (!options.tracePath.empty()) {
    rf::LogCapture why;  // one line for the run, not the trace's and ours
    if (!rf::Trace::Open(options.tracePath)) {
      error = "--trace: cannot write the trace file " + QuoteArgument(options.tracePath);
      return false;
    }
  }

  std::string profilePath = options.profilePath.empty() ? DefaultProfilePath() : options.profilePath;
  std::vector<std::string> openLines;
  {
    // The store's own line says why it cannot open; the run's one line repeats it, not more.
    rf::LogCapture why;
    profile_ = rf::PrefsStore::Open(profilePath, rf::PrefsAccess::Owner);
    openLines = why.Lines();
  }
  if (!profile_) {
    error = openLines.empty() ? "cannot open or create the profile " + profilePath : openLines.back();
    return false;
  }
  // A profile kept aside, a newer one, another copy of the game: the player hears of it.
  for (const std::string& line : openLines) rf::Log::Error(line);
  rf::Prefs::SetCurrent(profile_.get());
  // What the services write while they start goes to the file in one transaction.
  rf::PrefsTransaction starting(*profile_);
  // Rows are stamped with the game's device clock, so a run with --now is repeatable.
  analytics_ =
      std::make_unique<rf::ProfileAnalytics>(*profile_, [] { return rf::DeviceClock::Now().Seconds(); });
  rf::Analytics::AddChannel(analytics_.get());

  std::filesystem::path remote =
      options.remoteSettingsPath.empty()
          ? std::filesystem::path(profilePath).parent_path() / rf::RemoteSettings::kFileName
          : std::filesystem::path(options.remoteSettingsPath);
  rf::RemoteSettings::SetFile(remote.string());

  game::LaunchOptions::headless = options.headless;
  game::LaunchOptions::autoplay = options.autoplay;
  game::LaunchOptions::hero = options.hero;
  game::LaunchOptions::level = options.level;
  game::LaunchOptions::ads = options.ads;
  game::LaunchOptions::battles = options.battles;
  game::LaunchOptions::developerKeys = !options.scene.empty();
  game::RegisterGame();
  game::StartProcessServices();
  if (!options.scene.empty()) {
    if (!rf::SceneManager::FindDefinition(options.scene)) {
      error = "--scene: unknown scene " + QuoteArgument(options.scene);
      usageError_ = true;
      return false;
    }
    rf::SceneManager::LoadScene(options.scene);
  } else {
    rf::SceneManager::LoadSceneByIndex(static_cast<int>(game::SceneName::Preload));
  }
  // The first scene comes in at the end of the first frame, like every scene load.
  running_ = true;
  return true;
}

void GameSession::Tick(double realSeconds) {
  if (!running_) return;
  // The profile writes of a frame reach the file together, in one durable transaction when the
  // frame ends: one sync a frame instead of one a write, and a frame's writes are whole or absent.
  rf::PrefsTransaction frame(*profile_);
  rf::GameFrame::Run(realSeconds);
}

void GameSession::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Tick(kHeadlessFrameSeconds);
}

void GameSession::StepSeconds(double seconds) {
  StepFrames(static_cast<int>(seconds / kHeadlessFrameSeconds + 0.5));
}

void GameSession::Stop() {
  if (!running_ && !profile_) return;
  running_ = false;
  rf::Engine::Reset();
  game::ResetProcessState();
  if (analytics_) rf::Analytics::RemoveChannel(analytics_.get());
  analytics_.reset();
  rf::Prefs::SetCurrent(nullptr);
  profile_.reset();
  rf::Trace::Close();
  rf::AudioSystem::SetDeviceAllowed(true);
}

}  // namespace app
