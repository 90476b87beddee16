// The battle's effects: the damage numbers (texts, colours, the two pools, the rise and fade on
// real time), the victory and hero celebrations, the critical ladder's sounds, and that none of
// it changes the fight.
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextRenderer.h"
#include "game/battle/CelebrationEffect.h"
#include "game/battle/EffectManager.h"
#include "game/battle/TextMeshScript.h"
#include "game/battle/UIEffectManager.h"
#include "game/shell/AudioData.h"
#include "game/shell/AudioManager.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::EffectManager;
using game::TextMeshScript;

// Fires battle effects through EffectManager and UIEffectManager and checks the labels, positions
// and lifetimes that follow, frame by frame. A damage call picks a label from the critical or the
// plain pool; the label rises, fades and becomes free for the next call, and contacts of one blow
// share a label. The tests look into both pools directly, with Busy counting the labels in use.
// One test plays the same fight twice, with and without effects, and compares the outcome; the
// last one reads the sound table without an arena.
TEST(EffectManagerText, ZeroIsAMissCriticalsSayTheWordAndNumbersTakeTheirPlainForm) {
  struct Case {
    float dame;
    bool critical;
    const char* text;
  };
  // A whole number prints without decimals, 80 as -80, while 12.5 keeps its fraction.
  for (const Case& c : {Case{0, false, "Miss"}, Case{80, false, "-80"}, Case{12.5f, false, "-12.5"},
                        Case{150, true, "Critical -150"}, Case{7, true, "Critical -7"}}) {
    EXPECT_EQ(EffectManager::DameText(c.dame, c.critical), c.text) << c.dame;
  }
}

class EffectManagerTest : public FighterTest {
 protected:
  // The manager is looked up only once the arena is built, and the assertion stops a test here if
  // there is none.
  void SetUp() override {
    FighterTest::SetUp();
    BuildArena();
    effects = EffectManager::Instance();
    ASSERT_NE(effects, nullptr);
  }
  static int Busy(const std::vector<rf::Ref<TextMeshScript>>& pool) {
    int n = 0;
    // A label in use is not free, which adds 1; one waiting in the pool adds 0.
    for (const auto& t : pool) n += !t->IsFree();
    return n;
  }
  EffectManager* effects = nullptr;
};

// Pool and colour are chosen separately. A critical hit on the player takes its label from the
// critical pool but keeps the player's colour; only on an enemy does a critical change the colour
// too.
struct NumberCase {
  const char* name;
  float dame;
  bool ofPlayer;
  bool critical;
  bool fromCriticalPool;
  rf::Color color;
  const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class EffectNumberTest : public EffectManagerTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(EffectNumberTest, TheNumberComesFromItsPoolInItsColour) {
  const NumberCase& c = GetParam();
  effects->TextDame({1, 2}, c.dame, c.ofPlayer, c.critical);
  // textHit holds the critical labels and textDame the others. The other pool must stay unused, so
  // a zero flagged as critical has to show up as a plain Miss.
  const auto& pool = c.fromCriticalPool ? effects->textHit() : effects->textDame();
  const auto& other = c.fromCriticalPool ? effects->textDame() : effects->textHit();
  ASSERT_EQ(Busy(pool), 1);
  EXPECT_EQ(Busy(other), 0);
  for (const auto& t : pool) {
    if (t->IsFree()) continue;
    EXPECT_EQ(t->textMesh->text, c.text);
    EXPECT_EQ(t->textMesh->color, c.color);
    EXPECT_EQ(t->Owner()->Position(), (rf::Vec2{1, 2}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hits, EffectNumberTest,
    testing::Values(
        NumberCase{"OnThePlayer", 30, true, false, false, TextMeshScript::kColorPlayer, "-30"},
        NumberCase{"CriticalOnThePlayer", 30, true, true, true, TextMeshScript::kColorPlayer, "Critical -30"},
        NumberCase{"OnAnEnemy", 30, false, false, false, TextMeshScript::kColorNormal, "-30"},
        NumberCase{"CriticalOnAnEnemy", 30, false, true, true, TextMeshScript::kColorCritical,
                   "Critical -30"},
        NumberCase{"MissIsNeverCritical", 0, false, true, false, TextMeshScript::kColorNormal, "Miss"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

TEST_F(EffectManagerTest, ANumberRisesOnRealTimeThenFadesOnAndGoesBackToItsPool) {
  rf::Time::SetTimeScale(0.1f);  // slow motion does not slow the numbers
  effects->TextDame({0, 0}, 10, false, false);
  TextMeshScript* number = nullptr;
  for (const auto& t : effects->textDame()) {
    if (!t->IsFree()) number = t.Get();
  }
  ASSERT_NE(number, nullptr);
  // 3 units at 10 per real second: 18 frames of 1/60 s, whatever the time scale.
  int rising = 0;
  // The cap of 100 frames, here and in the fade loop, ends the test if the label gets stuck.
  while (!number->bFade && rising < 100) {
    Frames(1);
    ++rising;
  }
  EXPECT_NEAR(rising, 18, 2);
  EXPECT_NEAR(number->Owner()->Position().y, 3.0f, 1e-4);
  EXPECT_EQ(number->textMesh->color.a, 255);
  int fading = 0;
  bool halfFaded = false;
  while (!number->IsFree() && fading < 100) {
    Frames(1);
    ++fading;
    uint8_t a = number->textMesh->color.a;
    // An alpha between the two ends shows that the label fades in steps and does not switch from
    // 255 straight to 0.
    halfFaded = halfFaded || (a > 60 && a < 200);
  }
  EXPECT_NEAR(fading, 16, 2) << "a quarter of a second of fading";
  EXPECT_TRUE(halfFaded);
  // Fully transparent at the moment it becomes free. Some 16 frames at 5 / 60 each add about 1.33,
  // so the label ends near y = 4.33.
  EXPECT_EQ(number->textMesh->color.a, 0);
  // It rose on at 5 units per second while fading.
  EXPECT_NEAR(number->Owner()->Position().y, 3.0f + 5 * fading / 60.0f, 0.15f);
}

TEST_F(EffectManagerTest, MoreNumbersThanThePoolHoldsGrowItAndFinishedOnesAreReused) {
  // Five fighters struck at once, far enough apart to be five blows.
  auto at = [](int i) { return rf::Vec2{10.0f * static_cast<float>(i), 0}; };
  size_t start = effects->textDame().size();
  for (int i = 0; i < 5; ++i) effects->TextDame(at(i), 10, false, false);
  EXPECT_EQ(Busy(effects->textDame()), 5);
  // The pool grows only by what is missing: from 3 labels to 5, while a pool of 8 would stay at 8.
  EXPECT_EQ(effects->textDame().size(), std::max<size_t>(start, 5));
  // A label lives for about 18 frames of rising and 16 of fading, 34 in all, so 60 frames free all
  // five.
  Frames(60);
  EXPECT_EQ(Busy(effects->textDame()), 0);
  size_t grown = effects->textDame().size();
  for (int i = 0; i < 5; ++i) effects->TextDame(at(i), 10, false, false);
  EXPECT_EQ(effects->textDame().size(), grown) << "finished numbers are handed out again";
}

// The contacts of one blow that land in the same moment, and what the player reads.
struct BlowCase {
  const char* name;
  std::vector<std::pair<float, bool>> contacts;  // damage, critical
  const char* text;
};

class OneLabelPerBlowTest : public EffectManagerTest, public testing::WithParamInterface<BlowCase> {};

// The contacts merge into one label: damages add up, a miss beside a number disappears, and one
// critical contact makes the whole label critical. So 10 critical and 38 plain read "Critical
// -48", and "Miss" remains only if every contact missed.
TEST_P(OneLabelPerBlowTest, ShowsOneLabelAndNeverANumberBesideAMiss) {
  // No frame runs between these calls and the place is the same, which makes the contacts one
  // blow.
  for (auto [dame, critical] : GetParam().contacts) effects->TextDame({1, 2}, dame, false, critical);
  std::vector<std::string> shown;
  // Both pools are searched, since a label left behind in the pool not expected would be a second
  // label on screen.
  for (const auto* pool : {&effects->textDame(), &effects->textHit()}) {
    for (const auto& t : *pool) {
      if (!t->IsFree()) shown.push_back(t->textMesh->text);
    }
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], GetParam().text);
  // The label stays alone as it rises and fades.
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    EXPECT_LE(Busy(effects->textDame()) + Busy(effects->textHit()), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blows, OneLabelPerBlowTest,
    testing::Values(BlowCase{"MissAfterANumber", {{10, false}, {0, false}}, "-10"},
                    BlowCase{"NumberAfterAMiss", {{0, false}, {12, false}}, "-12"},
                    BlowCase{"TwoMisses", {{0, false}, {0, false}}, "Miss"},
                    BlowCase{"ACriticalAndANumberAddUp", {{10, true}, {38, false}}, "Critical -48"},
                    BlowCase{"ThreeContacts", {{5, false}, {0, false}, {7, false}}, "-12"}),
    [](const testing::TestParamInfo<BlowCase>& info) { return info.param.name; });

void PrintTo(const BlowCase& c, std::ostream* os) { *os << c.name; }

TEST_F(EffectManagerTest, BlowsInQuickSuccessionShowLabelsThatNeverOverlap) {
  // A blow every tenth of a second on the same fighter: separate blows, separate labels.
  int most = 0;
  for (int frame = 0; frame < 90; ++frame) {
    // Blows land on frames 0, 12, 24 up to 84, in turn critical and plain, so labels from both
    // pools share one place. Each blow has its own damage.
    if (frame % 12 == 0) effects->TextDame({0, 0}, 10.0f + static_cast<float>(frame), false, frame % 24 == 0);
    Frames(1);
    std::vector<rf::Rect> boxes;
    for (const auto* pool : {&effects->textDame(), &effects->textHit()}) {
      for (const auto& t : *pool) {
        if (!t->IsFree()) boxes.push_back(t->Bounds());
      }
    }
    most = std::max(most, static_cast<int>(boxes.size()));
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        // Two boxes are apart if, on either axis, twice the distance of their centres is at least
        // the sum of their sizes. Boxes 2 and 4 wide need centres 3 apart; touching edges count as
        // apart.
        bool apart =
            std::abs(boxes[i].center.x - boxes[j].center.x) * 2 >= boxes[i].size.x + boxes[j].size.x ||
            std::abs(boxes[i].center.y - boxes[j].center.y) * 2 >= boxes[i].size.y + boxes[j].size.y;
        EXPECT_TRUE(apart) << "frame " << frame;
      }
    }
  }
  // Without this the test would also pass if only one label were ever up, as there would be no
  // pair to compare.
  EXPECT_GE(most, 2) << "several labels show at once";
}

TEST_F(EffectManagerTest, APlainTextRisesWhiteAndStays) {
  // A plain text comes from the same pool as the plain damage numbers.
  effects->TextNormal({0, 0}, "+50");
  TextMeshScript* text = nullptr;
  for (const auto& t : effects->textDame()) {
    if (!t->IsFree()) text = t.Get();
  }
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->textMesh->color, TextMeshScript::kColorNormal);
  // A damage number would be gone after about 34 frames. This text rises its 3 units, stops there
  // at full alpha and keeps its label in use.
  Frames(120);
  EXPECT_FALSE(text->IsFree());
  EXPECT_NEAR(text->Owner()->Position().y, 3.0f, 1e-4);
  EXPECT_EQ(text->textMesh->color.a, 255);
}

TEST_F(EffectManagerTest, TheVictoryEffectIsCreatedUnderItsParentAndPlays) {
  // The parent is moved away from the origin first, so the position check below shows that the
  // effect starts at its parent.
  effects->posGreen->SetPosition({4, 1});
  rf::Object* win = effects->CreateEffectWin();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->Parent(), effects->posGreen);
  EXPECT_EQ(win->Position(), (rf::Vec2{4, 1}));
  auto* celebration = win->GetComponent<game::CelebrationEffect>();
  ASSERT_NE(celebration, nullptr);
  EXPECT_TRUE(celebration->Playing());
  Frames(60 * 3);
  EXPECT_FALSE(celebration->Playing());
}

TEST_F(EffectManagerTest, TheHeroCelebrationIsMadeOnceReplayedAndDestroyed) {
  auto* menu =
      rf::SceneManager::Persistent().CreateObject("UIEffectManager")->AddComponent<game::UIEffectManager>();
  ASSERT_EQ(game::UIEffectManager::Instance(), menu);
  menu->PlayEffectBuyHero();
  rf::Object* effect = menu->parBuyHero.Get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Position(), game::UIEffectManager::kBuyHeroPosition);
  // The second call must find the object of the first and play it again: same pointer, play count
  // 2.
  menu->PlayEffectBuyHero();
  EXPECT_EQ(menu->parBuyHero.Get(), effect);
  EXPECT_EQ(effect->GetComponent<game::CelebrationEffect>()->playCount, 2);
  menu->DestroyEffectBuyHero();
  // The destruction is checked after a frame has run. From then on the reference reads empty and
  // the raw pointer in effect must not be used.
  Frames(1);
  EXPECT_FALSE(menu->parBuyHero);
  EXPECT_EQ(menu->Owner()->ChildCount(), 0);
}

// The same short fight twice, once with every effect fired at each frame: the bodies end in
// the same places and the game's random sequence is where it would be.
TEST_F(EffectManagerTest, EffectsDoNotChangeTheFight) {
  // Each run starts from a full reset, so fighters are registered again and the arena is rebuilt.
  // Seeding comes before the build, so both runs draw the same random numbers from the start. The
  // manager is fetched anew, because the fixture's pointer belongs to the arena before the reset.
  auto run = [this](bool withEffects) {
    rf::Engine::Reset();
    game::ResetProcessState();
    game::RegisterFighters();
    rf::Random::Seed(7);
    BuildArena();
    EffectManager* fx = EffectManager::Instance();
    Enemy()->GetComponent<rf::Rigidbody>()->SetVelocity({-6, 2});
    for (int frame = 0; frame < 90; ++frame) {
      if (withEffects) {
        rf::Vec2 at = Enemy()->Position();
        fx->PlayBloodA(at);
        fx->PlaySmoke(at);
        fx->PlaySmokeWeapon(at);
        // Damage runs through 0, 10 and 20, so misses and numbers, plain and critical, for player
        // and enemy all occur.
        fx->TextDame(at, static_cast<float>(frame % 3) * 10, frame % 2 == 0, frame % 4 == 0);
        if (frame % 30 == 0) fx->GetBloodBreak(PartOf(Enemy(), game::BodyID::ArmL), at);
        if (frame == 45) fx->CreateEffectWin();
      }
      Frames(1);
    }
    std::vector<float> state;
    for (rf::Object* fighter : {Player(), Enemy()}) {
      // Body part ids start at 1, so the loop includes kBodyPartCount itself.
      for (int id = 1; id <= game::kBodyPartCount; ++id) {
        rf::Vec2 p = PartOf(fighter, static_cast<game::BodyID>(id))->Position();
        state.push_back(p.x);
        state.push_back(p.y);
      }
    }
    // The next random value stands for the state of the whole sequence: one extra draw by an
    // effect would shift it. The remainder stays below 100000, which a float holds exactly.
    state.push_back(static_cast<float>(rf::Random::NextBits() % 100000));
    return state;
  };
  std::vector<float> plain = run(false);
  std::vector<float> decorated = run(true);
  // Compared without tolerance: the two runs do the same steps on the same numbers, so even a tiny
  // difference means that an effect touched the fight.
  EXPECT_EQ(plain, decorated);
}

TEST(EffectSounds, TheCriticalLaddersSoundsAreInTheBattleTableAndAudible) {
  game::AudioData data = game::AudioData::Load(game::AudioManager::kTablePath);
  for (const char* name : {"hit1", "hit2"}) {
    const game::Sound* sound = data.Find(name);
    // The assertions on sound and clip come first because the checks below them read through both
    // pointers.
    ASSERT_NE(sound, nullptr) << name;
    ASSERT_NE(sound->clip, nullptr) << name;
    EXPECT_GE(sound->clip->PeakAmplitude(), 8000) << name;
    EXPECT_LE(sound->clip->Length(), 1.0f) << name;
  }
}

}  // namespace
}  // namespace fighter_test
