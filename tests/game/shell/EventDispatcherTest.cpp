// The bus: order, duplicates, removal by identity, changes during a post, the trace.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "game/boot/GameSetup.h"
#include "game/shell/EventDispatcher.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// Each test registers callbacks that append to heard, posts events and compares the order in which
// they ran. The dispatcher is fetched after the resets, so a test starts with a bus that has no
// listeners from an earlier one. A post works on the listeners present when it begins, and an
// exception from one of them passes through to the poster. Registration goes by the identity of
// the callback object, so a test must keep the object if it wants to remove it later.
class EventDispatcherTest : public testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    ResetProcessState();
    bus = EventDispatcher::Instance();
    // A failed ASSERT in SetUp keeps the test body from running, so the bodies can use bus without
    // checking it.
    ASSERT_NE(bus, nullptr);
  }
  void TearDown() override {
    rf::Engine::Reset();
    ResetProcessState();
  }
  EventDispatcher* bus = nullptr;
  std::vector<std::string> heard;
};

TEST_F(EventDispatcherTest, DuplicateRegistrationRunsTwiceAndOneRemovalLeavesOne) {
  auto callback = MakeEventCallback([this](const EventParam& p) { heard.push_back(p.Text()); });
  bus->RegisterListener(EventID::OnEndGame, callback);
  bus->RegisterListener(EventID::OnEndGame, callback);
  bus->PostEvent(EventID::OnEndGame, "W");
  EXPECT_EQ(heard, (std::vector<std::string>{"W", "W"}));
  // One removal takes away one registration, so a listener registered twice must be removed twice.
  bus->RemoveListener(EventID::OnEndGame, callback);
  heard.clear();
  bus->PostEvent(EventID::OnEndGame, "L");
  EXPECT_EQ(heard, (std::vector<std::string>{"L"}));
}

TEST_F(EventDispatcherTest, RemovalIsByCallbackObjectNotBySameLookingFunction) {
  auto first = MakeEventCallback([this](const EventParam&) { heard.push_back("first"); });
  // The body is the same as the first one's, but it is a separate object, and that is what removal
  // compares.
  auto lookalike = MakeEventCallback([this](const EventParam&) { heard.push_back("first"); });
  bus->RegisterListener(EventID::OpenDoor, first);
  bus->RemoveListener(EventID::OpenDoor, lookalike);  // never registered: nothing changes
  bus->RemoveListener(EventID::HealthLower, first);   // no entry: nothing changes
  bus->PostEvent(EventID::OpenDoor);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EventDispatcherTest, EmptiedEntryStaysUntilTheNextPostRemovesIt) {
  auto callback = MakeEventCallback([this](const EventParam&) { heard.push_back("x"); });
  bus->RegisterListener(EventID::SlowMotion, callback);
  bus->RemoveListener(EventID::SlowMotion, callback);
  // Removing the last listener leaves an empty entry behind; the post below clears it away and
  // runs nothing.
  EXPECT_TRUE(bus->HasEntry(EventID::SlowMotion));
  bus->PostEvent(EventID::SlowMotion, "T");
  EXPECT_FALSE(bus->HasEntry(EventID::SlowMotion));
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, ChangesMadeDuringAPostCountFromTheNextPost) {
  // Declared before it is assigned so that the lambda can capture it by reference and remove
  // itself. It has to outlive the posts, which it does as a local of the test.
  EventCallback self;
  self = MakeEventCallback([this, &self](const EventParam&) {
    heard.push_back("self");
    bus->RemoveListener(EventID::OnEndGame, self);
    bus->RegisterListener(EventID::OnEndGame,
                          MakeEventCallback([this](const EventParam&) { heard.push_back("late"); }));
  });
  auto second = MakeEventCallback([this](const EventParam&) { heard.push_back("second"); });
  bus->RegisterListener(EventID::OnEndGame, self);
  bus->RegisterListener(EventID::OnEndGame, second);
  bus->PostEvent(EventID::OnEndGame, "W");
  // Removing self in the middle of the post does not make second get skipped, and late, added
  // during the post, waits.
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "second"}));
  heard.clear();
  bus->PostEvent(EventID::OnEndGame, "W");
  // The new listener was appended behind second, hence this order. Late has not run before this
  // post.
  EXPECT_EQ(heard, (std::vector<std::string>{"second", "late"}));
}

TEST_F(EventDispatcherTest, AFailingListenerStopsThePostAndReachesThePoster) {
  bus->RegisterListener(EventID::ChangeSetting,
                        MakeEventCallback([](const EventParam&) { throw std::runtime_error("boom"); }));
  bus->RegisterListener(EventID::ChangeSetting,
                        MakeEventCallback([this](const EventParam&) { heard.push_back("after"); }));
  // The listener registered after the failing one is not reached, which the empty list below
  // confirms.
  EXPECT_THROW(bus->PostEvent(EventID::ChangeSetting), std::runtime_error);
  EXPECT_TRUE(heard.empty());
}

// Posts nest (a listener posts another event): each runs its own listeners once, and once a
// listener is removed nothing the bus keeps holds its callback, even after a post that threw.
TEST_F(EventDispatcherTest, NestedPostsRunTheirOwnListenersAndKeepNoCallbackAlive) {
  // The token counts who still holds the inner callback: the lambda keeps a copy, so the count
  // stays above 1 for as long as the callback lives.
  auto token = std::make_shared<int>(1);
  auto inner = MakeEventCallback([this, token](const EventParam&) { heard.push_back("inner"); });
  auto outer = MakeEventCallback([this](const EventParam&) {
    heard.push_back("outer");
    bus->PostEvent(EventID::PingWeapon);
    heard.push_back("outer again");
  });
  auto thrower = MakeEventCallback([](const EventParam&) { throw std::runtime_error("boom"); });
  bus->RegisterListener(EventID::OpenDoor, outer);
  bus->RegisterListener(EventID::PingWeapon, inner);
  bus->RegisterListener(EventID::PingWeapon, thrower);
  EXPECT_THROW(bus->PostEvent(EventID::OpenDoor), std::runtime_error);
  // The throw leaves the inner post and then the outer listener, so "outer again" is missing. With
  // the thrower removed, the second round reaches it.
  EXPECT_EQ(heard, (std::vector<std::string>{"outer", "inner"}));
  bus->RemoveListener(EventID::PingWeapon, thrower);
  heard.clear();
  bus->PostEvent(EventID::OpenDoor);
  EXPECT_EQ(heard, (std::vector<std::string>{"outer", "inner", "outer again"}));
  bus->RemoveListener(EventID::PingWeapon, inner);
  inner.reset();
  // Just the local token is left. A listener list kept from the post that threw would still hold
  // the callback and make this 2.
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(EventDispatcherTest, DestroyedDispatcherIsReplacedByAFreshEmptyOne) {
  bus->RegisterListener(EventID::OpenDoor,
                        MakeEventCallback([this](const EventParam&) { heard.push_back("old"); }));
  // The object goes at once, without a frame, so bus dangles from here on and the test continues
  // with fresh.
  rf::Object::DestroyImmediate(bus->Owner());
  EventDispatcher* fresh = EventDispatcher::Instance();
  ASSERT_NE(fresh, nullptr);
  fresh->PostEvent(EventID::OpenDoor);
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, EveryPostIsTracedWithItsPayloadHeardOrNot) {
  testsupport::TempDir dir;
  // No listener is registered in this test, so the trace lines come from the posts themselves.
  ASSERT_TRUE(rf::Trace::Open(dir.File("t.jsonl")));
  bus->PostEvent(EventID::OnEndGame, "W");
  bus->PostEvent(EventID::OpenDoor);
  bus->PostEvent(EventID::PauseButton, true);
  // The trace is closed before it is read back, so that what was written is in the file.
  rf::Trace::Close();
  std::string trace = testsupport::ReadFile(dir.File("t.jsonl"));
  EXPECT_NE(trace.find(R"("kind":"event","name":"OnEndGame","payload":"W"})"), std::string::npos) << trace;
  EXPECT_NE(trace.find(R"("kind":"event","name":"OpenDoor","payload":null})"), std::string::npos) << trace;
  // A bool payload is traced as the text "true" in quotes, whereas a post without a payload gives
  // a bare null.
  EXPECT_NE(trace.find(R"("kind":"event","name":"PauseButton","payload":"true"})"), std::string::npos)
      << trace;
}

}  // namespace
}  // namespace game
