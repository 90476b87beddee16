/*
 * Checks that a listener is called only while the Connection handed out for it lives, first on
 * plain rf::Signal objects and then on four process-wide registries. The signal tests count calls
 * and listeners around a handle's destruction, its move and its release in the middle of Invoke.
 * The registry tests run one body per RegistryCase: listen registers a counting callback and
 * returns its Connection, and fire makes that registry notify. Registries outlive a single test,
 * so the fixture runs the process resets after each one.
 */
#include "engine/core/Connection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/RemoteSettings.h"
#include "tests/support/TempDir.h"

namespace {

TEST(ConnectionTest, DestroyedListenerIsNeverCalledAndSignalMayGoFirst) {
  rf::Signal<int> signal;
  int heard = 0;
  {
    rf::Connection connection = signal.Connect([&](int value) { heard += value; });
    signal.Invoke(2);
  }
  // A listener still registered here would bring heard to 2 + 5 = 7; the handle's scope has ended,
  // so it stays at 2.
  signal.Invoke(5);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(signal.ListenerCount(), 0);

  // Held on the heap so the signal can be destroyed before its connection.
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
  // The first Invoke reaches this listener through b, which took over a's registration; the second
  // comes after the assignment dropped it.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(signal.ListenerCount(), 1);
}

TEST(ConnectionTest, ListenerDisconnectedDuringInvokeIsNotCalledAfterwards) {
  rf::Signal<> signal;
  int late = 0;
  // Declared before early, whose callback captures it by reference, and filled in only after early
  // is registered. The optional lets that callback destroy the handle by reset.
  std::optional<rf::Connection> lateConnection;
  // Registered first so that it runs first: were the other listener called before it, late would
  // already be 1.
  rf::Connection early = signal.Connect([&] { lateConnection.reset(); });
  lateConnection.emplace(signal.Connect([&] { ++late; }));
  signal.Invoke();
  EXPECT_EQ(late, 0);
}

// The process-wide registries of the engine: the log's sinks, analytics observers, scene
// listeners and remote-settings listeners. A listener hears its registry while its connection
// lives and never after, and a connection kept past a process reset does no harm.
struct RegistryCase {
  const char* name;
  // Wraps a plain callback in whatever signature the registry expects, so one test body serves all
  // of them.
  std::function<rf::Connection(std::function<void()>)> listen;
  // Must notify exactly once per call, since the test expects heard to go from 0 to 1.
  std::function<void()> fire;
};
void PrintTo(const RegistryCase& c, std::ostream* os) { *os << c.name; }

class EngineRegistryTest : public testing::TestWithParam<RegistryCase> {
 protected:
  void TearDown() override { rf::ProcessReset::RunAll(); }
};

TEST_P(EngineRegistryTest, ListenerHearsWhileConnectedAndNeverAfter) {
  const RegistryCase& c = GetParam();
  int heard = 0;
  std::optional<rf::Connection> connection = c.listen([&] { ++heard; });
  c.fire();
  EXPECT_EQ(heard, 1);
  connection.reset();
  c.fire();
  EXPECT_EQ(heard, 1);

  rf::Connection kept = c.listen([&] { ++heard; });
  rf::ProcessReset::RunAll();
  kept.Disconnect();  // after the reset: removes nothing, breaks nothing
  c.fire();
  EXPECT_EQ(heard, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Registries, EngineRegistryTest,
    testing::Values(RegistryCase{"LogSink",
                                 [](std::function<void()> f) {
                                   return rf::Log::AddSink([f](rf::LogLevel, std::string_view) { f(); });
                                 },
                                 [] {
                                   // The sink under test must hear the line even while this
                                   // capture is alive.
                                   rf::LogCapture quiet;
                                   rf::Log::Info("a line");
                                 }},
                    RegistryCase{"AnalyticsObserver",
                                 [](std::function<void()> f) {
                                   return rf::Analytics::AddObserver([f](std::string_view) { f(); });
                                 },
                                 [] { rf::Analytics::Send("an_event"); }},
                    RegistryCase{"SceneListener",
                                 [](std::function<void()> f) {
                                   return rf::SceneManager::AddListener(
                                       [f](const rf::Scene&, std::string_view) { f(); });
                                 },
                                 [] {
                                   rf::SceneDefinition listened;
                                   listened.name = "Listened";
                                   listened.build = [](rf::Scene&) {};
                                   rf::SceneManager::Register(listened);
                                   rf::SceneManager::LoadScene("Listened");
                                   // Runs a frame so the requested load is carried out before the
                                   // test reads its counter.
                                   rf::Engine::Tick(1.0 / 60);
                                 }},
                    RegistryCase{"RemoteSettingsListener",
                                 [](std::function<void()> f) { return rf::RemoteSettings::AddListener(f); },
                                 [] {
                                   // Static, so the directory outlives this call and the path
                                   // given to SetFile stays usable across repeated fires.
                                   static testsupport::TempDir dir;
                                   std::string file = dir.File("remote.json");
                                   testsupport::WriteFile(file, R"({"ShowRate": 1})");
                                   rf::RemoteSettings::SetFile(file);
                                   rf::RemoteSettings::Fetch();
                                 }}),
    [](const testing::TestParamInfo<RegistryCase>& info) { return std::string(info.param.name); });

}  // namespace
