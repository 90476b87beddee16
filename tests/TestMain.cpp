// Test entry point: no window, no audio device, and only errors reach the console.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  rf::Log::SetConsoleLevel(rf::LogLevel::Error);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
