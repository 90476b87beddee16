// The overlays' page pieces: buttons that appear 0.86 s of real time after their page (also
// while game time is stopped), and the four-part page's swap.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/tutorials/TutorialPages.h"
#include "tests/support/FreshGameTest.h"

namespace {

// Builds tutorial pages by hand on the persistent scene, runs frames and checks when their buttons
// become active and how Next swaps their parts. Each test fills the page component's object fields
// before it runs a frame or calls Next, since the component works on the objects those fields
// name. Two checks bracket a button's delay, one shortly before it ends and one shortly after.
class TutorialPagesTest : public testsupport::FreshGameTest {
 protected:
  rf::Object* Make(const char* name, rf::Object* parent = nullptr) {
    return parent ? parent->CreateChild(name) : rf::SceneManager::Persistent().CreateObject(name);
  }
};

TEST_F(TutorialPagesTest, TapToContinueShowsItsButtonAfterAMomentEvenWhilePaused) {
  rf::Time::SetTimeScale(0);
  rf::Object* page = Make("Page");
  auto* tap = page->AddComponent<game::ShowTapContinue>();
  tap->btn = Make("btnTapContinue", page);
  Frames(1);
  EXPECT_FALSE(tap->btn->ActiveSelf());
  // With the frame before, 49 frames make about 0.82 s, just short of the delay; the 6 below bring
  // it to 55 frames, about 0.92 s.
  Frames(48);  // 0.8 s
  EXPECT_FALSE(tap->btn->ActiveSelf());
  Frames(6);
  EXPECT_TRUE(tap->btn->ActiveSelf());
}

TEST_F(TutorialPagesTest, TwoButtonPageShowsItsButtonsOneAfterTheOther) {
  rf::Object* page = Make("Page");
  auto* step = page->AddComponent<game::Step4Tutorial>();
  for (int i = 0; i < 2; ++i) {
    step->rects[static_cast<size_t>(i)] = Make(i ? "Part1" : "Part0", page);
    step->btns[static_cast<size_t>(i)] = Make(i ? "btnSecond" : "btnFirst", page);
  }
  step->rects[1]->SetActive(false);
  Frames(1);
  EXPECT_FALSE(step->btns[0]->ActiveSelf());
  EXPECT_FALSE(step->btns[1]->ActiveSelf());
  Frames(54);
  EXPECT_TRUE(step->btns[0]->ActiveSelf());
  // The second button's wait starts with Next, not with the page, so it stays hidden although 55
  // frames have passed.
  EXPECT_FALSE(step->btns[1]->ActiveSelf());

  step->Next();
  EXPECT_FALSE(step->rects[0]->ActiveSelf());
  EXPECT_TRUE(step->rects[1]->ActiveSelf());
  Frames(48);
  EXPECT_FALSE(step->btns[1]->ActiveSelf());
  Frames(6);
  EXPECT_TRUE(step->btns[1]->ActiveSelf());
}

TEST_F(TutorialPagesTest, FourPartPageSwapsItsFirstPairForItsSecond) {
  rf::Object* page = Make("Page");
  auto* step = page->AddComponent<game::StepTutorial>();
  const bool before[4] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) {
    step->rectSub[static_cast<size_t>(i)] = Make("Part", page);
    step->rectSub[static_cast<size_t>(i)]->SetActive(before[i]);
  }
  step->Next();
  // Every flag must flip: true, true, false, false becomes false, false, true, true.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(step->rectSub[static_cast<size_t>(i)]->ActiveSelf(), !before[i]) << i;
}

}  // namespace
