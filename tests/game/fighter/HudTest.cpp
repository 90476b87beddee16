// The battle HUD's wiring: which joystick shows, the side switch of the settings, the swing
// button and its cooldown, the settings toggles, the status dots and the joystick
// demonstrations of the tutorial screens.
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint.h"
#include "engine/ui/Image.h"
#include "game/data/SettingData.h"
#include "game/fighter/ButtonSettingSimple.h"
#include "game/fighter/ButtonSkill.h"
#include "game/fighter/JoyPosCantro.h"
#include "game/fighter/JoypPosDrag.h"
#include "game/fighter/JoystickMoveAuto.h"
#include "game/fighter/JoystickRotateAuto.h"
#include "game/fighter/JoystickSetting.h"
#include "game/fighter/StatusBar.h"
#include "game/fighter/WeaponPlayerCantro.h"
#include "game/shell/Mover.h"
#include "game/weapons/PlayerButtonConnect.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::EventID;

// The tests build small HUDs from bare objects and fill the components' fields by hand; the first
// frame then lets the components start and read them. From there they are driven by clicks, events
// and time, while bus records what they post.
class HudTest : public FighterTest {
 protected:
  rf::Object* Make(const std::string& name, rf::Object* parent = nullptr) {
    return parent ? parent->CreateChild(name) : rf::SceneManager::Persistent().CreateObject(name);
  }
};

TEST_F(HudTest, JoystickSettingShowsTheSideTheSettingPicksAndFollowsChanges) {
  game::SettingData::SetJoyLeft(true);
  rf::Object* hud = Make("HUD");
  auto* side = hud->AddComponent<game::JoystickSetting>();
  side->joyLeft = Make("JoyLeft", hud);
  side->joyRight = Make("JoyRight", hud);
  side->BtnLeft = Make("BtnLeft", hud);
  side->BtnRight = Make("BtnRight", hud);
  // The setting is read as the component starts, so it has to be stored before this frame.
  Frames(1);
  EXPECT_TRUE(side->joyLeft->ActiveSelf());
  EXPECT_TRUE(side->BtnLeft->ActiveSelf());
  EXPECT_FALSE(side->joyRight->ActiveSelf());
  EXPECT_FALSE(side->BtnRight->ActiveSelf());
  side->ShowJoy();
  // ShowJoy moves the shown joystick to the end of the child list. JoyLeft was created first, so
  // it would not be the last child otherwise.
  EXPECT_EQ(hud->Child(hud->ChildCount() - 1), side->joyLeft);

  game::SettingData::SetJoyLeft(false);
  EXPECT_TRUE(side->joyLeft->ActiveSelf()) << "only a ChangeSetting post makes it look again";
  game::EventDispatcher::Post(EventID::ChangeSetting);
  EXPECT_FALSE(side->joyLeft->ActiveSelf());
  EXPECT_TRUE(side->joyRight->ActiveSelf());
  EXPECT_TRUE(side->BtnRight->ActiveSelf());

  // Gone, it listens no more.
  rf::Object::DestroyImmediate(hud);
  // A subscription left behind would call into the destroyed component here; the test passes by
  // getting through this post.
  game::EventDispatcher::Post(EventID::ChangeSetting);
}

TEST_F(HudTest, SideSwitchSlidesItsKnobThenStoresTheSideAndTellsEveryone) {
  game::SettingData::SetJoyLeft(true);
  rf::Object* panel = Make("Settings");
  auto* cantro = panel->AddComponent<game::JoyPosCantro>();
  cantro->rectRoll = Make("Knob", panel);
  cantro->mover = cantro->rectRoll->AddComponent<game::Mover>();
  cantro->drag = Make("Drag", panel)->AddComponent<game::JoypPosDrag>();
  cantro->listPos = {rf::Vec2{-40, 0}, rf::Vec2{40, 0}};
  // The knob has 80 units to go, from -40 to 40, which takes 0.8 s at this speed: after 0.4 s it
  // is half way, after 0.9 s it has arrived.
  cantro->fSpeed = 100;
  Frames(1);
  EXPECT_EQ(cantro->rectRoll->LocalPosition(), (rf::Vec2{-40, 0}));
  // Drops whatever was posted during the start, so that the count below is the switch's own.
  bus.Clear();
  cantro->drag->OnPointerDown({});
  EXPECT_TRUE(cantro->bBlock);
  EXPECT_FALSE(cantro->drag->Enabled());
  cantro->drag->OnPointerDown({});  // blocked: ignored
  Seconds(0.4);
  EXPECT_TRUE(game::SettingData::JoyLeft()) << "stored on arrival only";
  Seconds(0.5);
  EXPECT_EQ(cantro->rectRoll->LocalPosition(), (rf::Vec2{40, 0}));
  EXPECT_FALSE(game::SettingData::JoyLeft());
  // One post for two presses, because the second came while the knob was sliding.
  EXPECT_EQ(bus.Of(EventID::ChangeSetting).size(), 1u);
  EXPECT_FALSE(cantro->bBlock);
  EXPECT_TRUE(cantro->drag->Enabled());
}

TEST_F(HudTest, SwingButtonSwingsTheNearerArmAndComesBackAfterItsCooldown) {
  BuildArena();
  rf::Object* hud = Make("HUD");
  auto* connect = hud->AddComponent<game::PlayerButtonConnect>();
  rf::Object* button = Make("Swing", hud);
  auto* skill = button->AddComponent<game::ButtonSkill>();
  skill->active = Make("Ready", button);
  connect->btnSkill = skill;
  connect->imgFill = Make("Fill", button)->AddComponent<rf::Image>();
  // A click before the first frame must have no effect: the button is still blocked, so no swing
  // begins and no cooldown starts.
  connect->ClickAttackWeapon();
  EXPECT_TRUE(connect->bBlockSkill) << "blocked until it starts";
  Frames(1);
  EXPECT_FALSE(connect->bBlockSkill);
  EXPECT_TRUE(skill->IsActive());

  auto* swing = game::WeaponPlayerCantro::Instance();
  ASSERT_NE(swing, nullptr);
  ASSERT_NE(swing->hj2ds[0], nullptr) << "the arms registered";
  swing->target.Reset(Enemy());  // to the right: the left arm (ArmL stands at +x) is nearer
  connect->ClickAttackWeapon();
  EXPECT_FALSE(skill->IsActive());
  // Index 0 stands for the left arm, and the same index picks its joint in hj2ds below.
  EXPECT_EQ(swing->iLeft, 0);
  rf::HingeJoint* arm = swing->hj2ds[0];
  EXPECT_TRUE(arm->UseMotor());
  EXPECT_EQ(arm->MotorSpeed(), -600);
  connect->ClickAttackWeapon();  // blocked while cooling down
  Seconds(1);
  // The fill runs down from 1 over a cooldown of 4 s: after 1 s it is 1 - 1/4 = 0.75, and 3.1 s
  // later, at 4.1 s, the button is back.
  EXPECT_NEAR(connect->imgFill->fillAmount, 0.75f, 0.02f);
  EXPECT_FALSE(arm->UseMotor()) << "down to the lower limit, back up to the upper, off";
  Seconds(3.1);
  EXPECT_TRUE(skill->IsActive());
  EXPECT_FALSE(connect->bBlockSkill);
}

TEST_F(HudTest, SettingsTogglesFlipStoreAndPost) {
  rf::Object* toggle = Make("Sound");
  auto* sound = toggle->AddComponent<game::ButtonSettingSimple>();
  sound->Type = game::TypeSetting::Sound;
  sound->tOn = Make("On", toggle);
  sound->tOff = Make("Off", toggle);
  Frames(1);
  EXPECT_TRUE(sound->bOn);
  EXPECT_TRUE(sound->tOn->ActiveSelf());
  EXPECT_FALSE(sound->tOff->ActiveSelf());
  EXPECT_EQ(bus.Of(EventID::ChangeSetting).size(), 1u) << "the first display posts too";
  sound->Click();
  EXPECT_FALSE(game::SettingData::OnSound());
  EXPECT_TRUE(sound->tOff->ActiveSelf());
  EXPECT_EQ(bus.Of(EventID::ChangeSetting).size(), 2u);

  rf::LogCapture log;
  // Type is left at its default, which names no setting: the start logs a line, and neither the
  // start nor a click posts a change.
  auto* none = Make("Nothing")->AddComponent<game::ButtonSettingSimple>();
  Frames(1);
  EXPECT_TRUE(log.Contains("ButtonSettingSimple Attack Type"));
  none->Click();
  EXPECT_EQ(bus.Of(EventID::ChangeSetting).size(), 2u) << "a toggle without a setting does nothing";
}

TEST_F(HudTest, StatusBarShowsOneCurrentDot) {
  rf::Object* bar = Make("Bar");
  auto* status = bar->AddComponent<game::StatusBar>();
  for (int i = 0; i < 3; ++i) {
    auto* dot = Make("Dot" + std::to_string(i), bar)->AddComponent<game::StatusDot>();
    dot->rectActive = Make("Active", dot->Owner());
    status->statusDots.push_back(dot);
  }
  status->Index(1);
  EXPECT_FALSE(status->statusDots[0]->rectActive->ActiveSelf());
  EXPECT_TRUE(status->statusDots[1]->rectActive->ActiveSelf());
  EXPECT_FALSE(status->statusDots[2]->rectActive->ActiveSelf());
  // 7 lies past the last of the three dots, index 2, and must simply leave the lit one dark.
  status->Index(7);
  EXPECT_FALSE(status->statusDots[1]->rectActive->ActiveSelf());
}

TEST_F(HudTest, MoveDemonstrationGoesBackAndForthAndShowsTheButtonOnce) {
  rf::Object* demo = Make("Demo");
  auto* move = demo->AddComponent<game::JoystickMoveAuto>();
  move->pivot = Make("Pivot", demo);
  move->targetA = Make("A", demo);
  move->targetA->SetLocalPosition({50, 0});
  move->targetB = Make("B", demo);
  move->targetB->SetLocalPosition({-50, 0});
  move->btnTapToContinue = Make("Tap", demo);
  move->btnTapToContinue->SetActive(false);
  // The pivot moves 100 units a second. It reaches A at 0.5 s, so it stands at 45 after 0.45 s; on
  // the way to B it is at 50 - 95 = -45 after 1.45 s; it turns there at 1.5 s and is back at -50 +
  // 95 = 45 after 2.45 s.
  move->fSpeed = 100;
  Frames(1);
  Seconds(0.45);
  EXPECT_NEAR(move->pivot->LocalPosition().x, 45, 2) << "first leg: to A";
  EXPECT_FALSE(move->btnTapToContinue->ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(move->btnTapToContinue->ActiveSelf()) << "shown once the second leg begins";
  Seconds(0.8);
  EXPECT_NEAR(move->pivot->LocalPosition().x, -45, 3) << "second leg: to B";
  Seconds(1.0);
  EXPECT_NEAR(move->pivot->LocalPosition().x, 45, 3) << "and back to A";
}

TEST_F(HudTest, RotateDemonstrationSweepsWaitsSweepsBackAndThenShowsItsButton) {
  rf::Object* demo = Make("Demo");
  auto* rotate = demo->AddComponent<game::JoystickRotateAuto>();
  rotate->pivot = Make("Pivot", demo);
  rotate->pivotSync = Make("Sync", demo);
  rotate->rectButton = Make("Button", demo);
  rotate->rectButton->SetActive(false);
  rotate->speedRo = 6;
  rotate->zMax = 90;
  // isLeft picks the sign of the first sweep: leftward angles are negative, so ten frames give 10
  // x -6 = -60.
  rotate->isLeft = true;
  Frames(10);
  EXPECT_NEAR(rotate->pivot->LocalRotation(), -60, 1e-3) << "6 degrees a frame, leftward";
  // Twenty frames would come to -120, but the sweep reaches zMax after 15 frames, 15 x 6 = 90, and
  // stops there.
  Frames(10);
  EXPECT_NEAR(rotate->pivot->LocalRotation(), -90, 1e-3) << "clamped at zMax";
  EXPECT_LT(rotate->pivotSync->LocalRotation(), 0) << "the synced pivot follows";
  Seconds(0.5);  // the pause, then the second sweep has begun
  EXPECT_GT(rotate->pivot->LocalRotation(), 0) << "the second sweep goes the other way";
  EXPECT_FALSE(rotate->rectButton->ActiveSelf());
  // Ten more frames let the second sweep run into its own clamp at +90, and that end is what
  // brings up the button.
  Frames(10);
  EXPECT_NEAR(rotate->pivot->LocalRotation(), 90, 1e-3);
  EXPECT_TRUE(rotate->rectButton->ActiveSelf()) << "shown when the second sweep ends";
}

}  // namespace
}  // namespace fighter_test
