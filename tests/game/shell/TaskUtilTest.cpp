// Delayed calls, the number text, the once-key, random picks and the object pool.
#include <gtest/gtest.h>

#include "tests/support/FreshGameTest.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "game/boot/GameSetup.h"
#include "game/shell/ExtensionUtil.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/Singleton.h"
#include "game/shell/TaskUtil.h"

namespace game {
namespace {

// The tests call small helpers of the game and check what they return, store or log. Delayed calls
// are bound to a host component that the fixture creates in the persistent scene, and running
// frames moves the clocks they wait on. The conversion, coin and pick tests need no scene and use
// no fixture. The singleton tests share static state in one service type, so each of them resets
// it at its end.
class Host : public rf::Component {};

class TaskUtilTest : public testsupport::FreshGameTest {
 protected:
  void SetUp() override {
    // The base class prepares the fresh game first, and the host is then created in it.
    FreshGameTest::SetUp();
    host = rf::SceneManager::Persistent().CreateObject("host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

TEST(TaskUtilConvert, GroupsDigitsInThrees) {
  struct Case {
    long long value;
    const char* text;
  };
  // The values sit on both sides of the first comma and check that a minus sign does not count as
  // a digit: -999 gets no comma. The last one is the smallest long long, which has no positive
  // counterpart, so simply negating it would overflow. It is written as a subtraction because its
  // digits alone do not fit the type.
  for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"},
                        Case{-1500, "-1,500"}, Case{-999, "-999"},
                        Case{-9223372036854775807LL - 1, "-9,223,372,036,854,775,808"}}) {
    EXPECT_EQ(TaskUtil::Convert(c.value), c.text) << c.value;
  }
}

TEST_F(TaskUtilTest, ScheduleUsesRealTimeAndScheduleWithTimeScaleUsesGameTime) {
  int real = 0;
  int game = 0;
  rf::Time::SetTimeScale(0);
  TaskUtil::Schedule(
      host, [&] { ++real; }, 0.5f);
  TaskUtil::ScheduleWithTimeScale(
      host, [&] { ++game; }, 0.5f);
  // 31 frames are about 0.52 s, just over the delay. With the time scale at 0 only the call on
  // real time comes due.
  Frames(31);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(game, 0);
  rf::Time::SetTimeScale(1);
  // The call on game time starts its wait only now. The other one must not run a second time.
  Frames(31);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(game, 1);
}

TEST_F(TaskUtilTest, DelayedCallDiesWithItsOwner) {
  int calls = 0;
  TaskUtil::Schedule(
      host, [&] { ++calls; }, 0.1f);
  // The owner is switched off before the 0.1 s are over. Switching it on again must not bring the
  // call back.
  host->Owner()->SetActive(false);
  Frames(20);
  host->Owner()->SetActive(true);
  Frames(20);
  EXPECT_EQ(calls, 0);
}

TEST_F(TaskUtilTest, CheckKeyOneIsTrueOnceAndTheMarkIsStored) {
  EXPECT_TRUE(TaskUtil::CheckKeyOne("CompleteTutorial_Start"));
  EXPECT_FALSE(TaskUtil::CheckKeyOne("CompleteTutorial_Start"));
  // The mark is stored under the key itself, with the value 1.
  EXPECT_EQ(rf::Prefs::GetInt("CompleteTutorial_Start", 0), 1);
  EXPECT_TRUE(TaskUtil::CheckKeyOne("another"));
}

TEST(TaskUtilQel, IsAFairCoinFromTheSeededSource) {
  // A fixed seed makes the draws the same in each run.
  rf::Random::Seed(7);
  int heads = 0;
  for (int i = 0; i < 10000; ++i) heads += TaskUtil::Qel() ? 1 : 0;
  // For 10000 fair throws the standard deviation is 50, so the limits lie six deviations from
  // 5000.
  EXPECT_GT(heads, 4700);
  EXPECT_LT(heads, 5300);
}

TEST(ExtensionUtilPick, EmptyCollectionsFailWithTheirMessages) {
  std::vector<int> list;
  std::array<int, 0> array{};
  try {
    ExtensionUtil::PickARandom(list);
    // This is reached only if the pick does not throw.
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "The list get random need count > 0");
  }
  try {
    ExtensionUtil::PickARandom(array);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "The array get random need count > 0");
  }
  std::set<int> seen;
  std::vector<int> three{1, 2, 3};
  // With even odds, the chance that 200 draws leave out one of three values is too small to
  // matter.
  for (int i = 0; i < 200; ++i) seen.insert(ExtensionUtil::PickARandom(three));
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TaskUtilTest, ObjectPoolHandsOutThreeThenGrowsAndReusesReturnedOnes) {
  rf::Templates::Register("Test/Pooled", [](rf::Object&) {});
  auto* pool = rf::SceneManager::Persistent().CreateObject("pool")->AddComponent<ObjectPool>();
  // The path has to be set before the first frame, because Start uses it to fill the pool.
  pool->path = "Test/Pooled";
  Frames(1);  // Start fills the pool
  ASSERT_EQ(pool->listGo.size(), 3u);
  std::vector<rf::Object*> taken;
  for (int i = 0; i < 3; ++i) {
    rf::Object* go = pool->Current();
    // An active object counts as taken. Without this line the next call could hand out the same
    // object again.
    go->SetActive(true);
    taken.push_back(go);
  }
  EXPECT_EQ(pool->listGo.size(), 3u);
  rf::Object* grown = pool->Current();
  EXPECT_EQ(pool->listGo.size(), 4u);
  // An object added by growth is handed out already active, unlike the first three.
  EXPECT_TRUE(grown->ActiveSelf());
  // Switching an object off is all it takes to return it to the pool.
  taken[1]->SetActive(false);
  EXPECT_EQ(pool->Current(), taken[1]);
}

// A service used by these tests alone. Its type name appears in the name of the created object and
// in the log messages.
class CountedService : public Singleton<CountedService> {
 public:
  static constexpr const char* kTypeName = "game::CountedService";
};

TEST_F(TaskUtilTest, SingletonIsCreatedOnceAndNotAgainAfterItsObjectIsDestroyed) {
  rf::LogCapture log;
  CountedService* first = CountedService::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner()->Name(), "(singleton) game::CountedService");
  EXPECT_EQ(CountedService::Instance(), first);
  EXPECT_EQ(log.Count("was created with DontDestroyOnLoad"), 1);
  rf::Object::DestroyImmediate(first->Owner());
  // A destroyed singleton is not built again: the call gives null and logs a message.
  EXPECT_EQ(CountedService::Instance(), nullptr);
  EXPECT_TRUE(
      log.Contains("[Singleton] Instance 'game::CountedService' already destroyed on application quit."));
  // The mark of the destroyed instance is static and would otherwise last into the next test that
  // uses this type.
  CountedService::ResetStatics();
}

TEST_F(TaskUtilTest, SingletonTakesAnInstanceThatASceneCarries) {
  rf::LogCapture log;
  // The component exists before the first call to Instance, which must adopt it and not create a
  // second one.
  auto* carried = rf::SceneManager::Persistent().CreateObject("carried")->AddComponent<CountedService>();
  EXPECT_EQ(CountedService::Instance(), carried);
  EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: carried"));
  CountedService::ResetStatics();
}

}  // namespace
}  // namespace game
