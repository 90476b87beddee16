/*
 * Checks how queued keys, text and pointer events turn into per-frame state. The Queue calls only
 * record; BeginFrame applies what was recorded, and the getters then answer for that frame until
 * the next BeginFrame. Edges, typed text and the event list last one frame, while held keys and
 * pointers carry over until they are released.
 */
#include <gtest/gtest.h>

#include "engine/ui/Input.h"

namespace rf {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // The input state is static and shared, so a key left held by one test would otherwise show up
  // in the next.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeyEdgesLastOneFrameAndHoldingLastsUntilRelease) {
  Input::QueueKeyDown("Left");
  EXPECT_FALSE(Input::GetKey("Left")) << "queued input waits for the frame";
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown("Left"));
  EXPECT_TRUE(Input::GetKey("Left"));
  EXPECT_FALSE(Input::GetKeyDown("Right"));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown("Left"));
  EXPECT_TRUE(Input::GetKey("Left"));
  Input::QueueKeyDown("Left");  // a repeat while held is not a new press
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown("Left"));
  Input::QueueKeyUp("Left");
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp("Left"));
  EXPECT_FALSE(Input::GetKey("Left"));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp("Left"));
}

// A press shorter than a frame must not get lost: both edges show in the same frame, yet the key
// does not count as held.
TEST_F(InputTest, KeyPressedAndReleasedWithinOneFrameShowsBothEdges) {
  Input::QueueKeyDown("Space");
  Input::QueueKeyUp("Space");
  Input::QueueText("a");
  Input::QueueText("\xC4\x91");  // UTF-8 passes through
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKeyUp("Space"));
  EXPECT_FALSE(Input::GetKey("Space"));
  EXPECT_EQ(Input::InputString(), "a\xC4\x91");
  // Typed text belongs to one frame; an empty frame clears it.
  Input::BeginFrame();
  EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, PointersKeepTheirStateAndEventOrder) {
  Input::QueuePointerDown(1, {10, 20});
  Input::QueuePointerMove(1, {15, 25});
  Input::BeginFrame();
  ASSERT_NE(Input::FindPointer(1), nullptr);
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  // The press position stays where the pointer went down, while the current position follows the
  // move queued in the same frame.
  EXPECT_EQ(Input::FindPointer(1)->pressPosition, (Vec2{10, 20}));
  EXPECT_EQ(Input::PointerPosition(), (Vec2{15, 25}));
  ASSERT_EQ(Input::PointerEvents().size(), 2u);
  EXPECT_EQ(Input::PointerEvents()[0].kind, PointerEventKind::Down);

  Input::BeginFrame();
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_TRUE(Input::PointerEvents().empty());

  Input::QueuePointerUp(1, {30, 40});
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  // The release also moves the pointer, which can still be looked up during the frame of its
  // release.
  EXPECT_EQ(Input::FindPointer(1)->position, (Vec2{30, 40}));
  Input::BeginFrame();
  EXPECT_EQ(Input::FindPointer(1), nullptr) << "an ended touch is gone the frame after";
}

TEST_F(InputTest, StrayEdgesAreDroppedAndReleaseAllEndsEverything) {
  Input::QueuePointerUp(4, {0, 0});  // released outside, pressed before we saw it
  Input::BeginFrame();
  EXPECT_FALSE(Input::PointerUp());
  EXPECT_TRUE(Input::PointerEvents().empty());

  Input::QueuePointerDown(Input::kMouseId, {1, 1}, true);
  Input::QueuePointerDown(2, {2, 2});
  Input::QueueKeyDown("A");
  Input::BeginFrame();
  // One call ends the held key and both pointers, as the key-up edge and the two pointer events
  // below show.
  Input::QueueReleaseAll();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp("A"));
  EXPECT_FALSE(Input::GetKey("A"));
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerEvents().size(), 2u);
  Input::BeginFrame();
  // The touch is forgotten one frame after its end, but the mouse pointer remains findable without
  // a button held.
  EXPECT_NE(Input::FindPointer(Input::kMouseId), nullptr) << "the mouse stays known";
  EXPECT_EQ(Input::FindPointer(2), nullptr);
}

}  // namespace
}  // namespace rf
