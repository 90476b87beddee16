// The killing blow on the last enemy: the one-frame wait that ends in the win, the finishing
// button and banner when the battle offers them, the skill blow's win sequence and the skill
// tutorial's hand-over. Driven on the practice arena's fighters.
#include <ostream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics/HingeJoint.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/CameraControl.h"
#include "game/battle/CelebrationEffect.h"
#include "game/battle/EffectManager.h"
#include "game/data/SettingData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/RagdollControl.h"
#include "game/shell/AudioManager.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/UIFinishHim.h"
#include "game/skills/UILastHit.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::BodyID;
using game::EventID;

// The tests strike the last blow on the arena's enemy, run frames and follow the sequence through
// its events, the enemy's hinges and the objects placed under a HUD. Without an offer the wait
// ends in the next frame with the win. With an offer a button and a banner appear: pressing the
// button starts the finishing action, which wins half a second later, and leaving it alone lets
// the wait run out and win. The flag bPowing separates the two ways, so that only one of them
// declares the win.
constexpr int kFemaleHero = 3;  // "EnemyInMap/CharacterSex"
constexpr int kMaleHero = 12;

// Adds two more recorded events to the fighter fixture and gives the player's last-hit component a
// HUD object, under which the tests look for the banner and the overlay.
class CinematicLastHitTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    for (EventID id : {EventID::BreakWeapon, EventID::TutorialPow}) {
      auto cb =
          game::MakeEventCallback([this, id](const game::EventParam& p) { extra[id].push_back(p.Text()); });
      callbacks.push_back(cb);
      game::EventDispatcher::Register(id, cb);
    }
    BuildArena();
    cinematic = Player()->GetComponent<game::CinematicLastHit>();
    hud = rf::SceneManager::Persistent().CreateObject("HUD");
    cinematic->HUD.Reset(hud);
    // Clearing comes last, so that events sent while the arena was built do not count.
    bus.Clear();
  }
  rf::Object* Torso() const { return Enemy()->GetComponent<game::RagdollControl>()->tBodyT; }
  // The head's hinge stands for the whole body: once it is broken, the tests take the body as
  // fallen apart.
  bool HeadOff() { return On<rf::HingeJoint>(Enemy(), BodyID::Head)->IsBroken(); }
  game::UILastHit* Overlay() const { return cinematic->uiLastHit.Get(); }
  // The banner is looked up by name on each call, so the result is null before it is created and
  // after it is removed.
  game::UIFinishHim* Banner() const {
    rf::Object* o = hud->FindChild("UIFinishHim");
    return o ? o->GetComponent<game::UIFinishHim>() : nullptr;
  }
  // A win is an end-of-game event with the text "W". Counting these events shows a win declared
  // twice.
  int Wins() { return bus.Count(EventID::OnEndGame, "W"); }

  game::CinematicLastHit* cinematic = nullptr;
  rf::Object* hud = nullptr;
  // The texts of the extra events in order of arrival. Reading an event that never came gives an
  // empty list.
  std::map<EventID, std::vector<std::string>> extra;
  std::vector<game::EventCallback> callbacks;
};

TEST_F(CinematicLastHitTest, TheLastBlowStopsSlowMotionThenTheBodyFallsApartAndTheFightIsWonNextFrame) {
  cinematic->LastHit(Torso(), kMaleHero);
  EXPECT_EQ(bus.Of(EventID::SlowMotion), std::vector<std::string>{"F"});
  EXPECT_FALSE(game::CameraControl::Instance()->bLasthit) << "the camera widens; it does not close in";
  EXPECT_FALSE(cinematic->bCooldowned);
  EXPECT_EQ(Wins(), 0);
  EXPECT_EQ(Overlay(), nullptr) << "the battle offers no finishing button by default";

  Frames(1);
  // Slow motion is stopped twice, once by the blow and once at the end of the wait.
  EXPECT_EQ(bus.Of(EventID::SlowMotion), (std::vector<std::string>{"F", "F"}));
  EXPECT_EQ(bus.Of(EventID::OnEndGame), std::vector<std::string>{"W"});
  EXPECT_TRUE(cinematic->bCooldowned);
  Frames(1);
  EXPECT_TRUE(HeadOff()) << "the normal death: every hinge breaks";
  // Another second of frames must not bring a second win.
  Frames(60);
  EXPECT_EQ(Wins(), 1);
}

TEST_F(CinematicLastHitTest, WhileTheFinishingActionRunsTheEndOfTheWaitDeclaresNoWin) {
  // With this flag set, the win is left to the finishing action. The end of the wait still breaks
  // the body.
  cinematic->bPowing = true;
  cinematic->LastHit(Torso(), kMaleHero);
  Frames(2);
  EXPECT_EQ(Wins(), 0);
  EXPECT_TRUE(HeadOff());
}

TEST(CinematicLastHitSound, TheBannerCallsKillForHighDrawsAndFinishOtherwiseInTheTargetsForm) {
  struct Case {
    int r;
    bool female;
    const char* sound;
  };
  // Draws up to 5 give the "Finish" call and draws from 6 the "Kill" call. The cases on both sides
  // of that border are checked for both forms.
  for (const Case& c :
       {Case{1, false, "Finish_Him"}, Case{5, false, "Finish_Him"}, Case{6, false, "Kill_Him"},
        Case{10, false, "Kill_Him"}, Case{5, true, "Finish_Her"}, Case{6, true, "Kill_Her"}}) {
    EXPECT_STREQ(game::CinematicLastHit::FinishHimSound(c.r, c.female), c.sound) << c.r << " " << c.female;
  }
}

TEST_F(CinematicLastHitTest, AnOfferedFinishingButtonBreaksTheBodyAndWinsHalfASecondLaterThenCelebrates) {
  // A wait longer than zero makes the battle offer the button and the banner.
  cinematic->offerSeconds = 3;
  cinematic->bTutorial = false;
  cinematic->Type = game::TYPE_LAST_HIT::None;  // no skill: the blow lands as the button is pressed
  // The log is emptied so that only the sounds of this blow are counted.
  rf::AudioSystem::ClearPlayLog();
  cinematic->LastHit(Torso(), kFemaleHero);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(Overlay()->Owner()->Parent(), hud);
  EXPECT_TRUE(Overlay()->ButtonShown());
  game::UIFinishHim* banner = Banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->rectHer->ActiveSelf());
  EXPECT_FALSE(banner->rectHim->ActiveSelf());
  // The draw is random, so either call may play, but exactly one of them must.
  EXPECT_EQ(rf::AudioSystem::PlayCount("AudioData/Clips/Finish_Her") +
                rf::AudioSystem::PlayCount("AudioData/Clips/Kill_Her"),
            1);
  // The banner is destroyed further down, and this reference can still be asked then whether it
  // exists.
  rf::Ref<rf::Object> bannerObject(banner->Owner());

  Frames(60);  // a third of the wait: the fill runs down with real time
  EXPECT_NEAR(Overlay()->imgCooldown->fillAmount, 2.0f / 3, 0.02f);
  EXPECT_EQ(Wins(), 0);

  auto* button = Overlay()->rectbtn->GetComponent<rf::Button>();
  ASSERT_TRUE(button->Click());
  EXPECT_EQ(Overlay()->rectbtn->Name(), game::UILastHit::kButtonName);
  EXPECT_FALSE(Overlay()->ButtonShown());
  EXPECT_EQ(extra[EventID::BreakWeapon].size(), 1u);
  EXPECT_TRUE(extra[EventID::TutorialPow].empty()) << "no tutorial to hide";
  EXPECT_TRUE(cinematic->bPowing);
  EXPECT_TRUE(cinematic->bCooldowned);
  EXPECT_FALSE(Player()->GetComponent<game::PlayerControl>()->Enabled()) << "the player's controls freeze";
  EXPECT_TRUE(game::CameraControl::Instance()->bLasthit);
  Frames(1);
  EXPECT_FALSE(bannerObject) << "the banner goes at once";
  EXPECT_TRUE(HeadOff());

  // Counting the frame above, 26 frames are about 0.43 s after the press. The next 10 bring it to
  // 0.6 s, past the half second.
  Frames(25);
  EXPECT_EQ(Wins(), 0) << "the win waits half a second of real time";
  Frames(10);
  EXPECT_EQ(Wins(), 1);
  rf::Object* green = game::EffectManager::Instance()->posGreen;
  EXPECT_EQ(green->FindChild("EffectWin"), nullptr);
  // These frames also carry the test past the 3 s of the offer: 60 + 36 + 180 = 276 frames, or 4.6
  // s. The count of wins below therefore covers the end of the original wait too.
  Frames(60 * 3);
  rf::Object* effect = green->FindChild("EffectWin");
  ASSERT_NE(effect, nullptr) << "the victory effect 3 s after the win";
  EXPECT_EQ(effect->GetComponent<game::CelebrationEffect>()->playCount, 1);
  EXPECT_EQ(Wins(), 1) << "the end of the wait no longer declares the win";

  // Ending the sequence clears the flag and gives the player back the controls that the press had
  // frozen.
  cinematic->EndLastHit();
  EXPECT_FALSE(cinematic->bPowing);
  EXPECT_TRUE(Player()->GetComponent<game::PlayerControl>()->Enabled());
}

TEST_F(CinematicLastHitTest, AnOfferLeftAloneRunsOutAndTheBodyFallsTheNormalWay) {
  cinematic->offerSeconds = 3;
  cinematic->bTutorial = false;
  cinematic->LastHit(Torso(), kMaleHero);
  ASSERT_NE(Banner(), nullptr);
  EXPECT_TRUE(Banner()->rectHim->ActiveSelf());
  rf::Ref<rf::Object> bannerObject(Banner()->Owner());
  // 175 frames stop five short of the 3 s; the 10 that follow go past it.
  Frames(60 * 3 - 5);
  EXPECT_EQ(Wins(), 0);
  EXPECT_TRUE(Overlay()->ButtonShown());
  Frames(10);
  EXPECT_EQ(Wins(), 1);
  EXPECT_FALSE(Overlay()->ButtonShown());
  EXPECT_FALSE(bannerObject) << "the banner removes itself after 3 s";
  // The win comes with the end of the wait, and the hinges are checked one frame later.
  Frames(1);
  EXPECT_TRUE(HeadOff());
}

TEST_F(CinematicLastHitTest, TheTutorialKeepsTheBannerAndItsHintFollowsTheHandOver) {
  EXPECT_TRUE(cinematic->bTutorial) << "a fresh profile still owes the skill tutorial";
  cinematic->CreateFinishHim(kMaleHero);
  game::UIFinishHim* banner = Banner();
  ASSERT_NE(banner, nullptr);
  rf::Ref<rf::Object> bannerObject(banner->Owner());
  EXPECT_FALSE(banner->Hint()->ActiveSelf());
  // Four seconds are longer than the 3 s after which the banner removes itself outside the
  // tutorial.
  Frames(60 * 4);
  ASSERT_TRUE(bannerObject) << "no timed removal in the tutorial";

  // The game is paused as a lesson would pause it, and StartTutorialPow must release that pause
  // itself.
  game::BadLogic::PAUSE(game::PauseHolder::Lesson);
  cinematic->StartTutorialPow();
  EXPECT_FALSE(game::BadLogic::bPause);
  EXPECT_FALSE(cinematic->bCooldowned);
  EXPECT_TRUE(banner->Hint()->ActiveSelf());
  EXPECT_EQ(bus.Of(EventID::SlowMotion), std::vector<std::string>{"T"});

  cinematic->ActionLastHit();
  // In the tutorial the finishing action also sends "Hide"; with bTutorial off, as in the test of
  // the offered button, this event is not sent.
  EXPECT_EQ(extra[EventID::TutorialPow], std::vector<std::string>{"Hide"});
  Frames(1);
  EXPECT_FALSE(bannerObject);
  cinematic->callBackFinishHim(false);  // the banner is gone: nothing happens
}

// One side of the joystick with the index in rectsPos of the anchor the button must take.
struct SideCase {
  const char* name;
  bool joyLeft;
  int anchor;
};

// GoogleTest finds this function by the argument's type and prints the name in its messages.
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class UILastHitSideTest : public CinematicLastHitTest, public testing::WithParamInterface<SideCase> {};

TEST_P(UILastHitSideTest, TheButtonSitsAtTheAnchorAwayFromTheJoystickAndStaysUnderTheOverlay) {
  // The side is chosen before the overlay is created.
  game::SettingData::SetJoyLeft(GetParam().joyLeft);
  cinematic->CreateUILateHit();
  game::UILastHit* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->ButtonShown()) << "hidden until shown";
  EXPECT_FLOAT_EQ(overlay->imgCooldown->fillAmount, 1);
  int ran = 0;
  // SetUp takes the action that the press will run; the count shows that it runs exactly once.
  overlay->SetUp([&] { ++ran; });
  rf::Vec2 anchor = overlay->rectsPos[GetParam().anchor]->Position();
  EXPECT_NEAR(overlay->rectbtn->Position().x, anchor.x, 1e-3);
  EXPECT_NEAR(overlay->rectbtn->Position().y, anchor.y, 1e-3);
  // The button takes over the anchor's position but does not become its child.
  EXPECT_EQ(overlay->rectbtn->Parent(), overlay->Owner());
  overlay->ShowButton();
  overlay->rectbtn->GetComponent<rf::Button>()->Click();
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(overlay->ButtonShown());
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sides, UILastHitSideTest,
                         testing::Values(SideCase{"JoystickLeft", true, 0},
                                         SideCase{"JoystickRight", false, 1}),
                         [](const testing::TestParamInfo<SideCase>& info) { return info.param.name; });

}  // namespace
}  // namespace fighter_test
