// A frame of the headless runner (the front end, then one game frame) routes queued input to
// the UI before the frame's Update.
#include <gtest/gtest.h>

#include "app/HeadlessFrontEnd.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/ui/GameFrame.h"
#include "engine/ui/Input.h"
#include "tests/engine/ui/UiTestScene.h"

namespace rf {
namespace {

// Remembers in which frame's Update it first saw `clicked`.
class Watcher : public Component {
 public:
  bool* clicked = nullptr;
  int64_t seenInFrame = -1;

 protected:
  void Update() override {
    if (*clicked && seenInFrame < 0) seenInFrame = Time::FrameCount();
  }
};

using FrontEndRoutingTest = testing::UiTest;

TEST_F(FrontEndRoutingTest, TapIsHandledBeforeTheUpdateOfItsFrame) {
  app::HeadlessFrontEnd frontEnd;
  ASSERT_TRUE(frontEnd.Open());
  bool clicked = false;
  Button* button = MakeButton(Root("btnPlay"), {0, -200}, nullptr);
  button->onClick.AddListener([&] { clicked = true; });
  Watcher* watcher = Root("watcher")->AddComponent<Watcher>();
  watcher->clicked = &clicked;

  for (int frame = 0; frame < 3; ++frame) {
    if (frame == 1) Input::QueueTap({0, -200});
    ASSERT_TRUE(frontEnd.PumpEvents());
    GameFrame::Run(frontEnd.FrameSeconds());
    frontEnd.RenderFrame();
  }
  EXPECT_TRUE(clicked);
  EXPECT_EQ(watcher->seenInFrame, 2) << "the second frame: the one whose input had the tap";
}

}  // namespace
}  // namespace rf
