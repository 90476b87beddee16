#pragma once
// A fixture for tests that need a new process's game: an in-memory profile, no scenes, every
// static back to its start value, before and after each test. Frames run as the front ends
// run them: input and UI routing first, then one engine frame of 1/60 s.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/GameFrame.h"
#include "engine/ui/Input.h"
#include "game/boot/GameSetup.h"

namespace testsupport {

class FreshGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    profile_ = rf::PrefsStore::OpenInMemory();
    rf::Prefs::SetCurrent(profile_.get());
    rf::Engine::Reset();
    game::ResetProcessState();
  }
  void TearDown() override {
    rf::Engine::Reset();
    game::ResetProcessState();
    rf::Prefs::SetCurrent(nullptr);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) rf::GameFrame::Run(1.0 / 60.0);
  }

 private:
  std::unique_ptr<rf::PrefsStore> profile_;
};

}  // namespace testsupport
