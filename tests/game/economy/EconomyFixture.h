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
#include "game/boot/GameSetup.h"
#include "game/shell/UiSound.h"
#include "tests/support/FreshGameTest.h"

namespace game::testing {

class EconomyTest : public testsupport::FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    rf::DeviceClock::SetFollowsSimulatedTime(true);
    SetClock("2026-03-07T09:05:03");
    RegisterGame();
    UiSound::SetSink([this](std::string_view name) { sounds.emplace_back(name); });
  }
  void TearDown() override {
    FreshGameTest::TearDown();
    rf::DeviceClock::UseSystemClock();
    rf::DeviceClock::SetFollowsSimulatedTime(false);
  }

  static void SetClock(const std::string& iso) { rf::DeviceClock::Set(*rf::DateTime::ParseIso(iso)); }
  static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  int SoundCount(std::string_view name) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), std::string(name)));
  }
  // An object in the persistent scene, as screens put their widgets.
  static rf::Object* Root(const std::string& name) {
    return rf::SceneManager::Persistent().CreateObject(name);
  }

  std::vector<std::string> sounds;
};

}  // namespace game::testing
