// The on-screen joystick and the two virtual axes it drives.
#include <cmath>
#include <ostream>

#include "engine/ui/Joystick.h"
#include "tests/engine/ui/UiTestScene.h"

namespace rf::testing {
namespace {

// Gives each test one stick at (-400, -200). Joystick state is static, so it is reset on both
// sides of a test to keep held sticks and simulated axes from carrying over.
class JoystickTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Joystick::Reset();
    stick = At(Root("Stick"), {-400, -200})->AddComponent<Joystick>();
  }
  void TearDown() override {
    Joystick::Reset();
    UiTest::TearDown();
  }
  // Moves the pointer to a place given from the pad's centre and runs the frame that applies it.
  // The pointer must already be pressed on the pad for the stick to follow.
  void Drag(Vec2 offset, int pointer = 3) {
    Input::QueuePointerMove(pointer, stick->Owner()->Position() + offset);
    Frame();
  }
  static Vec2 Axes() { return {Joystick::GetAxis("Horizontal"), Joystick::GetAxis("Vertical")}; }

  Joystick* stick = nullptr;
};

struct DragCase {
  const char* name;
  Vec2 offset;    // canvas units from the pad's centre (radius 110)
  Vec2 expected;  // the axes
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class JoystickDragTest : public JoystickTest, public ::testing::WithParamInterface<DragCase> {};

// Pressing the exact centre first takes hold of the stick without steering, so the axes come from
// the drag alone: offset / 110 on each axis.
TEST_P(JoystickDragTest, AxesFollowTheKnob) {
  const DragCase& c = GetParam();
  Input::QueuePointerDown(3, stick->Owner()->Position());
  Frame();
  Drag(c.offset);
  EXPECT_NEAR(Axes().x, c.expected.x, 1e-3);
  EXPECT_NEAR(Axes().y, c.expected.y, 1e-3);
  // The small margin allows for float rounding when the pair is cut to length 1.
  EXPECT_LE(Axes().Length(), 1.0f + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, JoystickDragTest,
    ::testing::Values(DragCase{"RightHalf", {55, 0}, {0.5f, 0}}, DragCase{"Up", {0, 110}, {0, 1}},
                      DragCase{"DownLeft", {-22, -22}, {-0.2f, -0.2f}},
                      // Beyond the rim the knob stays on it: the pair is cut to length 1.
                      DragCase{"FarBeyond", {300, 400}, {0.6f, 0.8f}},
                      // Inside the dead zone (8 % of the radius) nothing reads.
                      DragCase{"DeadZone", {6, 5}, {0, 0}},
                      DragCase{"JustOutsideDeadZone", {9, 0}, {9.0f / 110, 0}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST_F(JoystickTest, ReleasingCentresTheAxesAndOnlyThePressingPointerSteers) {
  // A press away from the centre steers at once, with no drag needed.
  Input::QueuePointerDown(3, stick->Owner()->Position() + Vec2{50, 0});
  Frame();
  EXPECT_NEAR(Axes().x, 50.0f / 110, 1e-3);
  EXPECT_TRUE(stick->IsHeld());
  // Another finger elsewhere changes nothing.
  Input::QueuePointerDown(4, {500, 300});
  Input::QueuePointerMove(4, {520, 300});
  Frame();
  EXPECT_NEAR(Axes().x, 50.0f / 110, 1e-3);
  Input::QueuePointerUp(3, stick->Owner()->Position() + Vec2{50, 0});
  Frame();
  EXPECT_EQ(Axes(), (Vec2{0, 0}));
  EXPECT_FALSE(stick->IsHeld());
}

// The press lands far from the pad, and the later move must not take hold of it either.
TEST_F(JoystickTest, PressesOutsideThePadDoNotSteer) {
  Input::QueuePointerDown(3, {400, 200});
  Input::QueuePointerMove(3, {450, 200});
  Frame();
  EXPECT_EQ(Axes(), (Vec2{0, 0}));
}

TEST_F(JoystickTest, HiddenWhileHeldLetsGoAndTheKeyboardTakesOver) {
  Input::QueuePointerDown(3, stick->Owner()->Position() + Vec2{0, 80});
  Frame();
  // 80 / 110 is about 0.73.
  EXPECT_GT(Axes().y, 0.5f);
  // The pointer is never released here; hiding the stick alone must let go of it.
  stick->Owner()->SetActive(false);
  Frame();
  EXPECT_EQ(Axes(), (Vec2{0, 0}));
  Input::QueueKeyDown("Left");
  Input::QueueKeyDown("W");
  Frame();
  EXPECT_EQ(Axes(), (Vec2{-1, 1}));
  // W stays held, so the vertical axis keeps its 1 while D swaps the horizontal one from -1 to 1.
  Input::QueueKeyUp("Left");
  Input::QueueKeyDown("D");
  Frame();
  EXPECT_EQ(Axes(), (Vec2{1, 1}));
}

// The order of precedence is simulated axes, then a held stick, then keys. The Right key alone
// would give 1, but the stick's -55 / 110 = -0.5 wins.
TEST_F(JoystickTest, AHeldStickWinsOverKeysAndSimulatedAxesWinOverAll) {
  Input::QueueKeyDown("Right");
  Input::QueuePointerDown(3, stick->Owner()->Position() + Vec2{-55, 0});
  Frame();
  EXPECT_NEAR(Axes().x, -0.5f, 1e-3);
  Joystick::SetSimulatedAxes({0.25f, -3});
  // Simulated axes apply without a frame, and -3 is cut to -1.
  EXPECT_EQ(Axes(), (Vec2{0.25f, -1})) << "each axis within -1 .. 1";
  Joystick::ClearSimulatedAxes();
  EXPECT_NEAR(Axes().x, -0.5f, 1e-3);
  // An unknown axis name reads as 0.
  EXPECT_EQ(Joystick::GetAxis("Sideways"), 0);
}

TEST_F(JoystickTest, TheStickPressedLastSteersWhenTwoAreHeld) {
  Joystick* other = At(Root("Other"), {400, -200})->AddComponent<Joystick>();
  Input::QueuePointerDown(3, stick->Owner()->Position() + Vec2{55, 0});
  Frame();
  Input::QueuePointerDown(4, other->Owner()->Position() + Vec2{0, -55});
  Frame();
  // The second stick is 55 below its centre: -55 / 110 = -0.5.
  EXPECT_NEAR(Axes().y, -0.5f, 1e-3);
  Input::QueuePointerUp(4, other->Owner()->Position());
  Frame();
  // Pointer 3 has not moved since its press, so the first stick still reads 55 / 110.
  EXPECT_NEAR(Axes().x, 0.5f, 1e-3) << "the one still held steers again";
  Input::QueuePointerUp(3, stick->Owner()->Position());
  Frame();
  EXPECT_EQ(Axes(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace rf::testing
