// The bot's kept lookups: found again as soon as the scenes' structure changes, and an empty
// answer is looked for again a few frames later even when nothing moved.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/battle/AutoPlayLookups.h"

namespace game {
namespace {

class AutoPlayLookupsTest : public testing::Test {
 protected:
  void SetUp() override { rf::Engine::Reset(); }
  void TearDown() override { rf::Engine::Reset(); }
  rf::Scene& scene = rf::SceneManager::Persistent();
  AutoPlayLookups lookups;
};

TEST_F(AutoPlayLookupsTest, ButtonsFollowCreationActivationAndDestruction) {
  rf::Object* first = scene.CreateObject("btnFirst");
  auto* a = first->AddComponent<rf::Button>();
  EXPECT_EQ(lookups.Buttons(), (std::vector<rf::Button*>{a}));
  EXPECT_EQ(lookups.Buttons(), (std::vector<rf::Button*>{a}));  // kept
  auto* b = scene.CreateObject("btnSecond")->AddComponent<rf::Button>();
  EXPECT_EQ(lookups.Buttons(), (std::vector<rf::Button*>{a, b}));
  first->SetActive(false);
  EXPECT_EQ(lookups.Buttons(), (std::vector<rf::Button*>{b}));
  rf::Object::DestroyImmediate(b->Owner());
  EXPECT_TRUE(lookups.Buttons().empty());
  first->SetActive(true);
  EXPECT_EQ(lookups.Buttons(), (std::vector<rf::Button*>{a}));
}

TEST_F(AutoPlayLookupsTest, APlayerTaggedAfterTheLastLookIsFoundAndAGoneOneIsDropped) {
  rf::Object* fighter = scene.CreateObject("fighter");
  EXPECT_EQ(lookups.Player(&scene), nullptr);
  fighter->SetTag("Player");  // no structural change: seen within a few frames
  for (int i = 0; i < AutoPlayLookups::kEmptyRetryFrames; ++i) rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(lookups.Player(&scene), fighter);
  EXPECT_EQ(lookups.Target(&scene), nullptr);
  rf::Object* target = scene.CreateObject("MyTarget");
  EXPECT_EQ(lookups.Target(&scene), target);
  rf::Object::DestroyImmediate(fighter);
  EXPECT_EQ(lookups.Player(&scene), nullptr);
  EXPECT_EQ(lookups.Target(&scene), target);
}

}  // namespace
}  // namespace game
