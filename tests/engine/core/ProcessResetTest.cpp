/*
 * Registers a reset during static initialisation, then checks that each RunAll call runs it
 * exactly once, and that the list holds other registrations as well.
 */
#include "engine/core/ProcessReset.h"

#include <gtest/gtest.h>

namespace {

int countedResets = 0;
int leftOver = 7;
const rf::ProcessReset resetLeftOver{[] {
  leftOver = 0;
  ++countedResets;
}};

TEST(ProcessResetTest, RunAllRunsEveryRegisteredResetOncePerCall) {
  leftOver = 7;
  countedResets = 0;
  rf::ProcessReset::RunAll();
  EXPECT_EQ(leftOver, 0);
  EXPECT_EQ(countedResets, 1);
  rf::ProcessReset::RunAll();
  EXPECT_EQ(countedResets, 2);
  EXPECT_GT(rf::ProcessReset::Count(), 1);  // the engine's and the game's own registrations
}

}  // namespace
