#include "engine/core/Connection.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/ui/Signal.h"

namespace {

TEST(ConnectionTest, DestroyedListenerIsNeverCalledAndSignalMayGoFirst) {
  rf::Signal<int> signal;
  int heard = 0;
  {
    rf::Connection connection = signal.Connect([&](int value) { heard += value; });
    signal.Invoke(2);
  }
  signal.Invoke(5);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(signal.ListenerCount(), 0);

  auto shortLived = std::make_unique<rf::Signal<>>();
  rf::Connection outlives = shortLived->Connect([] {});
  shortLived.reset();
  outlives.Disconnect();  // the signal is gone: nothing to remove, nothing to crash
  EXPECT_FALSE(outlives.Connected());
}

TEST(ConnectionTest, MovedConnectionKeepsOneRegistrationAndAssignmentDropsTheOld) {
  rf::Signal<> signal;
  int first = 0, second = 0;
  rf::Connection a = signal.Connect([&] { ++first; });
  rf::Connection b = std::move(a);
  EXPECT_FALSE(a.Connected());
  signal.Invoke();
  b = signal.Connect([&] { ++second; });  // the first listener goes with the old handle
  signal.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(signal.ListenerCount(), 1);
}

TEST(ConnectionTest, ListenerDisconnectedDuringInvokeIsNotCalledAfterwards) {
  rf::Signal<> signal;
  int late = 0;
  std::optional<rf::Connection> lateConnection;
  rf::Connection early = signal.Connect([&] { lateConnection.reset(); });
  lateConnection.emplace(signal.Connect([&] { ++late; }));
  signal.Invoke();
  EXPECT_EQ(late, 0);
}

}  // namespace
