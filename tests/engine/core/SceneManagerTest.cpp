// Whole-screen and additive loads, asynchronous progress and held activation.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace {

class SceneManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    rf::SceneManager::ClearDefinitions();
    // Registers a scene with one root object and the given number of preload steps. A and Panel
    // have none; B has four, so its load spans several frames.
    auto simple = [](const char* name, int index, int steps) {
      rf::SceneDefinition d;
      d.name = name;
      d.buildIndex = index;
      // Captures only the pointer, which is enough because the names passed below are string
      // literals.
      d.build = [name](rf::Scene& scene) { scene.CreateObject(std::string(name) + "Root"); };
      d.preload = [steps] { return std::vector<std::function<void()>>(static_cast<size_t>(steps), [] {}); };
      rf::SceneManager::Register(d);
    };
    simple("A", 0, 0);
    simple("B", 1, 4);
    simple("Panel", 2, 0);
  }
  void TearDown() override {
    rf::Engine::Reset();
    rf::SceneManager::ClearDefinitions();
  }
};

TEST_F(SceneManagerTest, AsyncLoadReportsProgressHoldsAtNinetyPercentAndActivatesWhenAllowed) {
  rf::SceneManager::LoadScene("A");
  rf::Engine::Tick(1.0 / 60);
  auto op = rf::SceneManager::LoadSceneAsyncByIndex(1);
  op->SetAllowSceneActivation(false);
  std::vector<float> progress;
  for (int i = 0; i < 8; ++i) {
    rf::Engine::Tick(1.0 / 60);
    progress.push_back(op->Progress());
  }
  // One preload step runs per frame, and the four steps share the first 0.9: 0.9 / 4 = 0.225 after
  // one frame, 0.9 after four. The other four frames show it holding there.
  EXPECT_FLOAT_EQ(progress[0], 0.225f);
  EXPECT_FLOAT_EQ(progress[3], 0.9f);
  EXPECT_FLOAT_EQ(progress[7], 0.9f);
  EXPECT_FALSE(op->IsDone());
  // While activation is held, the old scene stays loaded; the swap happens in the tick after it is
  // allowed.
  EXPECT_TRUE(rf::SceneManager::IsLoaded("A"));

  op->SetAllowSceneActivation(true);
  rf::Engine::Tick(1.0 / 60);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(rf::SceneManager::IsLoaded("A"));
  EXPECT_EQ(rf::SceneManager::ActiveScene()->Name(), "B");
}

TEST_F(SceneManagerTest, AdditivePanelsSitOnTopAndUnloadByNameWhilePersistentObjectsSurvive) {
  std::vector<std::string> trace;
  // Kept in a named variable because the trace stops growing once the connection is destroyed.
  rf::Connection listening = rf::SceneManager::AddListener([&](const rf::Scene& s, std::string_view mode) {
    trace.push_back(s.Name() + ":" + std::string(mode));
  });
  rf::SceneManager::LoadScene("A");
  rf::Engine::Tick(1.0 / 60);
  rf::Object* service = rf::SceneManager::ActiveScene()->CreateObject("service");
  // Takes the object out of A's fate: the later single load of B replaces A, yet the same pointer
  // must still be found in the persistent scene.
  rf::SceneManager::DontDestroyOnLoad(service);
  rf::SceneManager::LoadScene("Panel", rf::LoadMode::Additive);
  rf::Engine::Tick(1.0 / 60);
  EXPECT_TRUE(rf::SceneManager::IsLoaded("A"));
  EXPECT_TRUE(rf::SceneManager::IsLoaded("Panel"));
  rf::SceneManager::UnloadSceneAsync("Panel");
  rf::Engine::Tick(1.0 / 60);
  EXPECT_FALSE(rf::SceneManager::IsLoaded("Panel"));
  rf::SceneManager::LoadScene("B");
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(rf::SceneManager::Persistent().FindObject("service"), service);
  // Only the explicit unload of Panel is reported as one; A's replacement by B shows up solely as
  // B's single load.
  EXPECT_EQ(trace, (std::vector<std::string>{"A:single", "Panel:additive", "Panel:unload", "B:single"}));
}

}  // namespace
