#pragma once
// A fresh game for each economy test: an in-memory profile, the game's templates, a device
// clock fixed at a known time that moves with the simulated frames, and the interface sounds
// collected instead of played.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRouter.h"
#include "game/shell/GameSetup.h"
#include "game/shell/UiSound.h"

namespace game::testing {

class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = rf::PrefsStore::OpenInMemory();
    rf::Prefs::SetCurrent(store_.get());
    rf::Engine::Reset();
    ResetProcessState();
    rf::DeviceClock::SetFollowsSimulatedTime(true);
    SetClock("2026-03-07T09:05:03");
    RegisterGame();
    UiSound::SetSink([this](std::string_view name) { sounds.emplace_back(name); });
  }
  void TearDown() override {
    rf::Engine::Reset();
    ResetProcessState();
    rf::DeviceClock::UseSystemClock();
    rf::DeviceClock::SetFollowsSimulatedTime(false);
    rf::Prefs::SetCurrent(nullptr);
  }

  static void SetClock(const std::string& iso) { rf::DeviceClock::Set(*rf::DateTime::ParseIso(iso)); }
  // Frames of 1/60 s as the front ends run them: input and UI routing first.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      rf::Input::BeginFrame();
      rf::UiRouter::Process();
      rf::Engine::Tick(1.0 / 60.0);
    }
  }
  static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  int SoundCount(std::string_view name) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), std::string(name)));
  }
  // An object in the persistent scene, as screens put their widgets.
  static rf::Object* Root(const std::string& name) { return rf::SceneManager::Persistent().CreateObject(name); }

  std::vector<std::string> sounds;

 private:
  std::unique_ptr<rf::PrefsStore> store_;
};

}  // namespace game::testing
