// The ready countdown: 3, 2, 1 in turn, and only after the fight banner the doors open and
// the fight is ready.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/UIReady.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/EventDispatcher.h"
#include "tests/game/battle/panels/PanelFixture.h"

namespace game {
namespace {

class UIReadyTest : public testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    onOpenDoor = MakeEventCallback([this](const EventParam&) { ++doorsOpened; });
    EventDispatcher::Register(EventID::OpenDoor, onOpenDoor);
  }
  EventCallback onOpenDoor;
  int doorsOpened = 0;
};

TEST_F(UIReadyTest, CountsDownThenOpensTheDoorsOnce) {
  BadLogic::bReady = false;
  UIReady* ready = Make<UIReady>(UIReady::kTemplatePath);
  rf::Ref<rf::Object> panel(ready->Owner());
  Frames(2);
  EXPECT_EQ(ready->textCount->text, "3");
  Seconds(0.85);
  EXPECT_EQ(ready->textCount->text, "2");
  Seconds(0.8);
  EXPECT_EQ(ready->textCount->text, "1");
  Seconds(1.2);  // the last number has gone, the banner is on its way
  EXPECT_EQ(doorsOpened, 0);
  EXPECT_FALSE(BadLogic::bReady);
  Seconds(1.5);
  EXPECT_EQ(doorsOpened, 1);
  EXPECT_TRUE(BadLogic::bReady);
  EXPECT_FALSE(panel);
  Seconds(1);
  EXPECT_EQ(doorsOpened, 1);
}

TEST_F(UIReadyTest, APanelRemovedBeforeTheBannerOpensNothing) {
  UIReady* ready = Make<UIReady>(UIReady::kTemplatePath);
  Seconds(1);
  rf::Object::Destroy(ready->Owner());
  Seconds(4);
  EXPECT_EQ(doorsOpened, 0);
  EXPECT_FALSE(BadLogic::bReady);
}

}  // namespace
}  // namespace game
