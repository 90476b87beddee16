// The small motion components of the screens: spinners, tweens, blinkers, pulses, the growing
// circle marker, the screen-ratio fixes and the volume slider. Frames are 1/60 s of real time.
#include <gtest/gtest.h>

#include "tests/support/FreshGameTest.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRouter.h"
#include "game/boot/GameSetup.h"
#include "game/data/SettingData.h"
#include "game/shell/AnimED.h"
#include "game/shell/AnimHand.h"
#include "game/shell/CirlceQel.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/LightFade.h"
#include "game/shell/Rotater.h"
#include "game/shell/ScaleUIbyRatio.h"
#include "game/shell/ScreenFix.h"
#include "game/shell/SliderSimple.h"
#include "game/shell/TweenControl.h"
#include "game/shell/UIScaler.h"

namespace game {
namespace {

// Fixes the screen at 1280x720 for each test, so that results do not depend on a size set earlier,
// and puts the default size back at the end.
class MotionHelpersTest : public testsupport::FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    rf::Screen::SetSize(1280, 720);
  }
  void TearDown() override {
    FreshGameTest::TearDown();
    rf::Screen::SetSize(rf::Screen::kDefaultWidth, rf::Screen::kDefaultHeight);
  }
  // Objects go into the persistent scene, so a test needs no scene of its own.
  static rf::Object* Make(const std::string& name) {
    return rf::SceneManager::Persistent().CreateObject(name);
  }
};

TEST_F(MotionHelpersTest, RotaterTurnsWithGameTimeAndHoldsWhilePaused) {
  rf::Object* spinner = Make("Spinner");
  spinner->AddComponent<Rotater>();  // 100 degrees per second
  // 30 frames are 0.5 s, and 0.5 * 100 gives 50 degrees. Later, 60 frames at half speed are again
  // 0.5 s of game time and add another 50.
  Frames(30);
  EXPECT_NEAR(spinner->LocalRotation(), 50.0f, 0.01f);
  rf::Time::SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(spinner->LocalRotation(), 50.0f, 0.01f);
  rf::Time::SetTimeScale(0.5f);  // slow motion turns it slower
  Frames(60);
  EXPECT_NEAR(spinner->LocalRotation(), 100.0f, 0.01f);
}

TEST_F(MotionHelpersTest, EaseCurvesStartAtZeroEndAtOneAndShapeTheMiddle) {
  struct Case {
    Ease ease;
    float half;  // the eased value at t = 0.5
  };
  // The middle values follow from the curves: InQuad gives 0.5 * 0.5 = 0.25 and OutCubic gives 1 -
  // 0.5^3 = 0.875. OutBack is above 1 here because it swings past the end and returns, so the
  // limit applies to the progress and not to the eased result.
  const Case cases[] = {
      {Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},   {Ease::InOutQuad, 0.5f},
      {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f}, {Ease::InOutCubic, 0.5f}, {Ease::OutBack, 1.08770f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(EaseValue(c.ease, 0), 0);
    EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-6f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-4f);
    // Progress outside 0..1 (a long frame) never overshoots the ends.
    EXPECT_NEAR(EaseValue(c.ease, 1.5f), 1, 1e-6f);
    EXPECT_FLOAT_EQ(EaseValue(c.ease, -0.5f), 0);
  }
}

TEST_F(MotionHelpersTest, TweenMovesToItsEndInItsTimeOfGameTime) {
  rf::Object* page = Make("Page");
  page->SetLocalPosition({-100, 20});
  auto* tween = page->AddComponent<TweenControl>();
  tween->end = {300, 20};
  tween->time = 0.5f;
  tween->ease = Ease::Linear;
  int completed = 0;
  // The move starts from the position at this call, x = -100, and has 400 units to cover; half way
  // is therefore x = 100.
  tween->DoMove([&] { ++completed; });

  Frames(15);  // a quarter second: half way
  EXPECT_NEAR(page->LocalPosition().x, 100.0f, 0.5f);
  rf::Time::SetTimeScale(0);
  Frames(60);
  EXPECT_NEAR(page->LocalPosition().x, 100.0f, 0.5f);
  rf::Time::SetTimeScale(1);
  // 15 + 13 = 28 frames of game time are 0.467 s, which puts x near 273; the 60 paused frames do
  // not count.
  Frames(13);
  EXPECT_LT(page->LocalPosition().x, 300.0f);
  EXPECT_EQ(completed, 0);
  Frames(3);  // the half second is over
  EXPECT_EQ(page->LocalPosition(), (rf::Vec2{300, 20}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween->Running());
  // Another half second shows that the callback is not repeated after the move has ended.
  Frames(30);
  EXPECT_EQ(completed, 1);

  // A second move starts where the object is and replaces the running one.
  tween->end = {0, 20};
  tween->ease = Ease::OutQuad;
  tween->DoMove();
  // OutQuad has covered 0.75 of the way from 300 to 0 at half time: 300 - 225 = 75.
  Frames(15);  // half the time: three quarters of the way with OutQuad
  EXPECT_NEAR(page->LocalPosition().x, 75.0f, 1.0f);
  tween->end = {300, 20};
  // Called while the move to 0 is still running. The new move takes over from about x = 75, and 31
  // frames are enough to finish it.
  tween->DoMove();
  Frames(31);
  EXPECT_EQ(page->LocalPosition(), (rf::Vec2{300, 20}));

  // The scale kind has no move.
  tween->type = TypeTween::scale;
  tween->end = {0, 0};
  tween->DoMove();
  // 40 frames are longer than the tween's 0.5 s, so a move to the origin would have shown by now.
  Frames(40);
  EXPECT_EQ(page->LocalPosition(), (rf::Vec2{300, 20}));
}

TEST_F(MotionHelpersTest, BlinkersToggleEveryDelayOfRealTimeAndStopWhenDisabled) {
  rf::Time::SetTimeScale(0);  // on a paused screen too
  rf::Object* blink = Make("Blink");
  auto* image = blink->AddComponent<rf::Image>();
  auto* blinker = blink->AddComponent<AnimED>();  // every 0.1 s
  rf::Object* hand = Make("Hand");
  rf::Object* frameA = Make("FrameA");
  rf::Object* frameB = Make("FrameB");
  auto* twoFrames = hand->AddComponent<AnimHand>();
  // The component is off while its frames are filled in, because enabling it is what shows the
  // first frame and hides the other.
  twoFrames->SetEnabled(false);
  twoFrames->rects = {frameA, frameB};
  twoFrames->SetEnabled(true);
  EXPECT_TRUE(frameA->ActiveSelf());
  EXPECT_FALSE(frameB->ActiveSelf());

  // Sampled between the switch points: 0.05 s, 0.15 s, 0.25 s, 0.35 s.
  const bool expectedShown[] = {true, false, true, false};
  // Three frames put the first sample at 0.05 s. Each later one follows after 6 frames, or 0.1 s,
  // so all stay midway between two switches and a switch that lands a frame early or late does no
  // harm.
  Frames(3);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(image->Enabled(), expectedShown[i]);
    EXPECT_EQ(blinker->bActive, expectedShown[i]);
    EXPECT_EQ(frameA->ActiveSelf(), expectedShown[i]);
    EXPECT_EQ(frameB->ActiveSelf(), !expectedShown[i]);
    Frames(6);
  }

  blinker->SetEnabled(false);
  twoFrames->SetEnabled(false);
  // The state at the moment of disabling is recorded rather than assumed: the rule is that the
  // blinkers stay as they are, not that they return to shown.
  bool imageShown = image->Enabled();
  bool firstShown = frameA->ActiveSelf();
  Frames(30);
  EXPECT_EQ(image->Enabled(), imageShown);
  EXPECT_EQ(frameA->ActiveSelf(), firstShown);

  // Enabled again, the hand starts over from its first frame.
  twoFrames->SetEnabled(true);
  EXPECT_TRUE(frameA->ActiveSelf());
  EXPECT_FALSE(frameB->ActiveSelf());
}

TEST_F(MotionHelpersTest, LightFadePulsesOverOneSecondEachWayUntilDisabled) {
  rf::Time::SetTimeScale(0);  // real time: a paused screen glows too
  rf::Object* glow = Make("Glow");
  auto* image = glow->AddComponent<rf::Image>();
  auto* light = glow->AddComponent<LightFade>();
  EXPECT_EQ(image->color.a, 0);  // starts hidden
  light->Play();                 // does nothing
  Frames(10);
  EXPECT_EQ(image->color.a, 0);

  light->FadeNow();
  std::vector<int> alphas;
  // 250 frames are a little over four seconds, enough for a rise, a fall and a second rise of one
  // second each.
  for (int i = 0; i < 250; ++i) {
    Frames(1);
    alphas.push_back(image->color.a);
  }
  EXPECT_NEAR(alphas[29], 127, 6);  // half a second up
  // Returns the number of the first frame, counted from 1, with the given alpha at or after index
  // from, or -1 if there is none. Index 59 is returned as frame 60.
  auto firstFrameAt = [&](int alpha, size_t from) {
    for (size_t i = from; i < alphas.size(); ++i) {
      if (alphas[i] == alpha) return static_cast<int>(i) + 1;
    }
    return -1;
  };
  int top = firstFrameAt(255, 0);
  // The frame number top, used as an index, is the entry right after the peak, so the search goes
  // on from there. A -1 becomes a huge size_t, which makes the next search return -1 as well and
  // the checks below fail.
  int bottom = firstFrameAt(0, top);
  int topAgain = firstFrameAt(255, bottom);
  EXPECT_GE(top, 59);
  EXPECT_LE(top, 61);
  EXPECT_GE(bottom - top, 59);
  EXPECT_LE(bottom - top, 63);
  EXPECT_GE(topAgain - bottom, 59);
  EXPECT_LE(topAgain - bottom, 63);
  EXPECT_TRUE(light->bOn);

  light->SetEnabled(false);
  // Disabling freezes the alpha where it is. The 90 frames that follow are longer than one swing,
  // so a pulse still running would show.
  int held = image->color.a;
  Frames(90);
  EXPECT_EQ(image->color.a, held);
  EXPECT_FALSE(light->bOn);
  light->Stop();  // does nothing either

  // The application going to the background ends a pulse as well.
  light->SetEnabled(true);
  light->FadeNow();
  Frames(20);
  // The callback is called directly, about a third of a second into the rise, so the held alpha is
  // neither 0 nor 255.
  light->OnApplicationPause(true);
  held = image->color.a;
  Frames(90);
  EXPECT_EQ(image->color.a, held);

  // On a hidden screen nothing starts (and nothing spins in place).
  glow->SetActive(false);
  light->FadeNow();
  EXPECT_FALSE(light->bOn);
}

TEST_F(MotionHelpersTest, CircleMarkerGrowsToItsMaxRadiusThenCallsBackOnceAndHides) {
  rf::LogCapture log;  // the collider reports its zero radius at the start of a play
  rf::Object* marker = Make("Marker");
  auto* circle = marker->AddComponent<rf::CircleCollider>(0.5f);
  circle->SetIsTrigger(true);
  auto* qel = marker->AddComponent<CirlceQel>();
  qel->speed = 2;
  // The marker starts hidden because Play itself has to activate it.
  marker->SetActive(false);

  int ended = 0;
  qel->Play([&] { ++ended; });
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_FLOAT_EQ(circle->Radius(), 0);
  // 0.5 s at speed 2 gives a radius of 1. The paused frames that follow must not add to it.
  Frames(30);  // half a second of game time
  EXPECT_NEAR(circle->Radius(), 1.0f, 0.01f);
  rf::Time::SetTimeScale(0);
  Frames(60);
  EXPECT_NEAR(circle->Radius(), 1.0f, 0.01f);
  rf::Time::SetTimeScale(1);
  // 30 + 58 = 88 frames are 1.47 s and give a radius of about 2.93, just short of the maximum of
  // 3.
  Frames(58);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(marker->ActiveSelf());
  Frames(3);  // 1.5 s of game time in all
  EXPECT_EQ(ended, 1);
  // 91 frames at speed 2 would give about 3.03, so the radius has to be clamped to its maximum
  // exactly.
  EXPECT_FLOAT_EQ(circle->Radius(), 3.0f);
  EXPECT_FALSE(marker->ActiveSelf());
  Frames(30);
  EXPECT_EQ(ended, 1);

  // Played again, it starts from nothing.
  qel->Play([&] { ++ended; });
  EXPECT_FLOAT_EQ(circle->Radius(), 0);
  Frames(100);
  EXPECT_EQ(ended, 2);
}

TEST_F(MotionHelpersTest, BreathingScaleFollowsItsTimerAndTurnsAtTheEnds) {
  struct Case {
    float timer, direction;            // before the frame
    float timerAfter, directionAfter;  // after one frame of 1/60 s
    float scale;
  };
  const float step = 1.0f / 60.0f;
  // The scale is 1.1 + 0.1 * |timer|, with the timer running between -1 and 1. At -0.5 going up,
  // the distance from zero shrinks, so the scale falls. From 0.99 one step would reach 1.0067, so
  // the timer is held at 1 and the direction turns.
  const Case cases[] = {
      {0.0f, 1, step, 1, 1.1f + step * 0.1f},
      {0.5f, 1, 0.5f + step, 1, 1.15f + step * 0.1f},
      {0.5f, -1, 0.5f - step, -1, 1.15f - step * 0.1f},
      {0.99f, 1, 1.0f, -1, 1.2f},    // passes the end: turns, clamped
      {-0.99f, -1, -1.0f, 1, 1.2f},  // the other end
      {-0.5f, 1, -0.5f + step, 1, 1.15f - step * 0.1f},
  };
  rf::Time::SetTimeScale(0);  // real time
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer);
    rf::Object* pulse = Make("Pulse");
    auto* scaler = pulse->AddComponent<UIScaler>();
    scaler->timer = c.timer;
    scaler->direcion = c.direction;
    Frames(1);
    EXPECT_NEAR(scaler->timer, c.timerAfter, 1e-5f);
    EXPECT_EQ(scaler->direcion, c.directionAfter);
    EXPECT_NEAR(pulse->LocalScale().x, c.scale, 1e-5f);
    EXPECT_EQ(pulse->LocalScale().x, pulse->LocalScale().y);
    rf::Object::DestroyImmediate(pulse);
  }

  // Left running it breathes between 1.1 and 1.2, one swing a second.
  rf::Object* pulse = Make("Pulse");
  pulse->AddComponent<UIScaler>();
  float low = 10, high = 0;
  int turns = 0;
  float last = 1.1f;
  bool rising = true;
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    float s = pulse->LocalScale().x;
    low = std::min(low, s);
    high = std::max(high, s);
    // A turn is counted when the scale starts to move the other way; two equal values in a row are
    // no turn.
    if ((s > last) != rising && s != last) {
      rising = !rising;
      ++turns;
    }
    last = s;
  }
  EXPECT_GE(low, 1.1f - 1e-5f);
  // The lower bound is looser because the timer can step over zero between two frames and miss 1.1
  // by up to 0.1 / 60, about 0.0017. The upper end is clamped and is therefore met exactly.
  EXPECT_NEAR(low, 1.1f, 0.002f);
  EXPECT_LE(high, 1.2f + 1e-5f);
  EXPECT_NEAR(high, 1.2f, 1e-5f);
  EXPECT_GE(turns, 3);  // four seconds: a swing up or down every second
}

TEST_F(MotionHelpersTest, ScaleByRatioShrinksFromThreeToFourWide) {
  struct Case {
    int width, height;
    float scale;
  };
  // 740 / 1000 = 0.74 keeps full size and 720 / 960 = 0.75 already shrinks, so the limit lies just
  // below or at 3:4.
  const Case cases[] = {{740, 1000, 1.0f}, {720, 960, 0.65f}, {1280, 720, 0.65f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    rf::Screen::SetSize(c.width, c.height);
    rf::Object* element = Make("Element");
    // The starting scale of 2 shows that the component replaces the scale: multiplying would give
    // 1.3 instead of 0.65.
    element->SetLocalScale({2, 2});
    element->AddComponent<ScaleUIbyRatio>();
    EXPECT_EQ(element->LocalScale(), (rf::Vec2{c.scale, c.scale}));
  }
  // Enabled again, it reads the screen again.
  rf::Object* element = Make("Element");
  auto* byRatio = element->AddComponent<ScaleUIbyRatio>();
  byRatio->SetEnabled(false);
  rf::Screen::SetSize(740, 1000);
  byRatio->SetEnabled(true);
  EXPECT_EQ(element->LocalScale(), (rf::Vec2{1, 1}));
}

TEST_F(MotionHelpersTest, ScreenFixScalesByTheWidestRowTheScreenReaches) {
  struct Case {
    int width, height;
    const char* line;  // nullptr: no fix
    rf::Vec2 scale;
  };
  // No fix uses 1.2, so this scale shows both that a fix replaces the old value and that a
  // narrower screen leaves it alone.
  const rf::Vec2 kept{1.2f, 1.2f};
  // The pairs stand on both sides of each limit: 2.33 against 2.32, 2.16 against 2.159 and 2.0
  // against 1.999. A ratio of 2.33 counts as 21:9 although 21 / 9 is slightly more.
  const Case cases[] = {
      {2560, 1080, "21 : 9", {0.9f, 0.85f}},
      {233, 100, "21 : 9", {0.9f, 0.85f}},
      {232, 100, "I phone X", {0.93f, 0.93f}},
      {2436, 1125, "I phone X", {0.93f, 0.93f}},
      {216, 100, "I phone X", {0.93f, 0.93f}},
      {2159, 1000, "18:9", {0.95f, 0.95f}},
      {2160, 1080, "18:9", {0.95f, 0.95f}},
      {1999, 1000, nullptr, kept},
      {1280, 720, nullptr, kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    rf::Screen::SetSize(c.width, c.height);
    rf::LogCapture log;
    rf::Object* screen = Make("Screen");
    rf::Object* hero = screen->CreateChild("Hero");
    rf::Object* bottom = screen->CreateChild("Bottom");
    hero->SetLocalScale(kept);
    bottom->SetLocalScale(kept);
    {
      // The scope lets both rects be filled in before the component starts to work; the results
      // are checked right after the block, without a frame.
      rf::ConstructionScope scope;
      auto* fix = screen->AddComponent<ScreenFix>();
      fix->rectChar = hero;
      fix->rectBottom = bottom;
    }
    // Adding up all three texts shows that exactly one fix was applied, even on the widest
    // screens, which pass the lower limits too.
    int fixLines = log.Count("21 : 9") + log.Count("I phone X") + log.Count("18:9");
    EXPECT_EQ(fixLines, c.line ? 1 : 0);
    if (c.line) {
      EXPECT_EQ(log.Count(c.line), 1);
    }
    EXPECT_EQ(hero->LocalScale(), c.scale);
    EXPECT_EQ(bottom->LocalScale(), c.scale);
  }
}

// Adds a count of ChangeSetting events to the fixture, so the tests can tell a stored change from
// a mere display.
class SliderSimpleTest : public MotionHelpersTest {
 protected:
  void SetUp() override {
    MotionHelpersTest::SetUp();
    settingPosts_ = MakeEventCallback([this](const EventParam&) { ++posts; });
    EventDispatcher::Register(EventID::ChangeSetting, settingPosts_);
  }
  // Builds a slider with a value label and the component under test on one root, and hands the
  // slider and label back through the pointers. Callers run one frame before they expect the
  // stored volume to be shown.
  SliderSimple* MakeSlider(TypeSetting type, rf::Slider** slider, rf::Label** label) {
    rf::Object* root = Make("SliderMusic");
    rf::ConstructionScope scope;
    *slider = root->AddComponent<rf::Slider>();
    *label = root->CreateChild("Value")->AddComponent<rf::Label>();
    auto* simple = root->AddComponent<SliderSimple>();
    simple->Type_ = type;
    simple->textCur = *label;
    return simple;
  }

  int posts = 0;
  EventCallback settingPosts_;
};

TEST_F(SliderSimpleTest, ShowsTheStoredVolumeAndStoresTheWholePartOfEachChange) {
  struct Case {
    TypeSetting type;
    const char* key;
    const char* otherKey;
  };
  const Case cases[] = {{TypeSetting::Music, "VolumeMusic", "VolumeSound"},
                        {TypeSetting::Sound, "VolumeSound", "VolumeMusic"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    rf::Prefs::SetInt(c.key, 35);
    // With the other key gone, a value written under the wrong one is noticed.
    rf::Prefs::DeleteKey(c.otherKey);
    posts = 0;
    rf::Slider* slider = nullptr;
    rf::Label* label = nullptr;
    SliderSimple* simple = MakeSlider(c.type, &slider, &label);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.35f);
    EXPECT_EQ(label->text, "35");
    EXPECT_EQ(simple->curValue, 35);
    EXPECT_EQ(posts, 0);  // showing is not a change

    // 0.456 * 100 = 45.6 is stored as 45, cut off and not rounded. Storing, the label and the
    // event all happen inside SetValue, so no frame is needed.
    slider->SetValue(0.456f);
    EXPECT_EQ(rf::Prefs::GetInt(c.key, -1), 45);
    EXPECT_EQ(label->text, "45");
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(rf::Prefs::HasKey(c.otherKey));

    slider->SetValue(1.0f);
    EXPECT_EQ(rf::Prefs::GetInt(c.key, -1), 100);
    EXPECT_EQ(posts, 2);
    slider->SetValue(0.0f);
    EXPECT_EQ(rf::Prefs::GetInt(c.key, -1), 0);
    EXPECT_EQ(label->text, "0");
    EXPECT_EQ(posts, 3);
  }
}

TEST_F(SliderSimpleTest, EveryWholeVolumeSurvivesTheTripThroughTheSlider) {
  // Starting from 0 makes every one of the 100 steps a change, which is why exactly 100 events are
  // expected.
  rf::Prefs::SetInt("VolumeSound", 0);
  rf::Slider* slider = nullptr;
  rf::Label* label = nullptr;
  MakeSlider(TypeSetting::Sound, &slider, &label);
  Frames(1);
  for (int v = 1; v <= 100; ++v) {
    // 0.29f is slightly below 0.29, so carelessly cutting off its product with 100 could give 28.
    // The loop makes sure no whole volume slips down by one in this way.
    slider->SetValue(v / 100.0f);
    ASSERT_EQ(SettingData::VolumeSound(), v);
  }
  EXPECT_EQ(posts, 100);
}

TEST_F(SliderSimpleTest, DraggingTheSliderStoresTheVolume) {
  rf::Prefs::SetInt("VolumeMusic", 50);
  rf::Slider* slider = nullptr;
  rf::Label* label = nullptr;
  MakeSlider(TypeSetting::Music, &slider, &label);
  Frames(1);
  rf::Vec2 centre = slider->Owner()->Position();
  // The press lands 2 units inside the right edge, which already counts as full volume. The
  // release at the same place changes nothing, so there is one event in all.
  rf::Input::QueuePointerDown(4, centre + rf::Vec2{slider->size.x / 2 - 2, 0});
  Frames(1);
  rf::Input::QueuePointerUp(4, centre + rf::Vec2{slider->size.x / 2 - 2, 0});
  Frames(1);
  EXPECT_EQ(SettingData::VolumeMusic(), 100);
  EXPECT_EQ(label->text, "100");
  EXPECT_EQ(posts, 1);
}

TEST_F(SliderSimpleTest, AVolumeOutsideTheRangeIsShownClampedAndLeftStored) {
  rf::Prefs::SetInt("VolumeMusic", 250);
  rf::LogCapture log;
  rf::Slider* slider = nullptr;
  rf::Label* label = nullptr;
  MakeSlider(TypeSetting::Music, &slider, &label);
  Frames(1);
  EXPECT_EQ(log.Count("\"VolumeMusic\" holds 250"), 1);
  EXPECT_EQ(label->text, "100");
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  // Clamping affects only what is shown. Setting the slider to 1 for display must not write 100
  // over the stored 250 or post an event.
  EXPECT_EQ(rf::Prefs::GetInt("VolumeMusic", -1), 250);
  EXPECT_EQ(posts, 0);
}

TEST_F(SliderSimpleTest, ASliderWithoutATypeStoresNothing) {
  rf::LogCapture log;
  rf::Slider* slider = nullptr;
  rf::Label* label = nullptr;
  MakeSlider(TypeSetting::None, &slider, &label);
  Frames(1);
  EXPECT_EQ(log.Count("has no Music or Sound type"), 1);
  // The slider itself still moves, but without a type there is no key to write to, so no event is
  // posted either.
  slider->SetValue(0.3f);
  EXPECT_FALSE(rf::Prefs::HasKey("VolumeMusic"));
  EXPECT_FALSE(rf::Prefs::HasKey("VolumeSound"));
  EXPECT_EQ(posts, 0);
}

}  // namespace
}  // namespace game
