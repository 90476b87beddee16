// The item capsules: the one free capsule once the player is in trouble and the battle clock
// has passed its delay, the draw bag's weights, video capsules by the rewarded-video answer
// with the paused 3-2-1, pickup by the player's fighter, and the buff icons.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/INFOGAME.h"
#include "game/battle/ItemManager.h"
#include "game/battle/TemScript.h"
#include "game/battle/UIItem.h"
#include "game/data/GameData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/PropertisContact.h"
#include "game/shell/LaunchOptions.h"
#include "game/skills/SlowmotionManager.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::ItemManager;
using game::TypeItem;
using game::UPGRADE_TYPE;

// Fixture with an arena, a HUD and an ItemManager that has already run one frame. Tests drive the
// battle by setting the static clock, posting events or clicking buttons, then read the result
// from the manager, the capsules in the scene and the recorded analytics names.
class ItemManagerTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    // A fixed seed makes the draws from the bag repeat from run to run.
    rf::Random::Seed(5);
    // The clock is static and would carry over the value an earlier test left, so it is reset
    // before the manager exists.
    game::SlowmotionManager::timer = 0;
    BuildArena();
    hud = rf::SceneManager::Persistent().CreateObject("HUD");
    manager = ItemManager::Create(rf::SceneManager::Persistent(), hud);
    Frames(1);
    // The callback captures this fixture and copies each name, as a string_view need not outlive
    // the call. It is connected last, so events raised during set-up are not recorded.
    observer = rf::Analytics::AddObserver([this](std::string_view name) { analytics.emplace_back(name); });
  }
  void TearDown() override {
    // Disconnected before the base class tears down, so nothing is recorded from then on and no
    // callback is left pointing at a dead fixture.
    observer.Disconnect();
    FighterTest::TearDown();
  }
  // Every capsule in the scene, dropped or not.
  std::vector<game::TemScript*> Capsules() const {
    // Looks at root objects only and keeps their order, which is why the tests can take back() as
    // the newest capsule. Switched-off capsules that are still among the roots count too, so tests
    // compare sizes before and after.
    std::vector<game::TemScript*> out;
    for (const auto& root : rf::SceneManager::Persistent().Roots()) {
      if (auto* t = root->GetComponent<game::TemScript>()) out.push_back(t);
    }
    return out;
  }
  rf::Button* Button(int i) const { return manager->btnItems[static_cast<size_t>(i)]; }

  rf::Object* hud = nullptr;
  ItemManager* manager = nullptr;
  std::vector<std::string> analytics;
  rf::Connection observer;
};

TEST_F(ItemManagerTest, DrawBagGivesFourThreeTwoAndOneChancesInTen) {
  std::map<TypeItem, int> tally;
  // Asks for each of the ten numbers directly, so the tally does not depend on the random draw. A
  // kind that no number gives would read 0 here, since operator[] creates the entry.
  for (int n = 0; n < 10; ++n) ++tally[manager->KindOfDraw(n)];
  EXPECT_EQ(tally[TypeItem::HEALTH], 4);
  EXPECT_EQ(tally[TypeItem::SHIELD], 3);
  EXPECT_EQ(tally[TypeItem::SPEED], 2);
  EXPECT_EQ(tally[TypeItem::STRENGTH], 1);
  struct Case {
    TypeItem type;
    int slot;
  } slots[] = {{TypeItem::HEALTH, 0}, {TypeItem::SHIELD, 1}, {TypeItem::STRENGTH, 2}, {TypeItem::SPEED, 3}};
  // Slots are not in the order of the weights: STRENGTH is slot 2 and SPEED slot 3, though SPEED
  // has more chances.
  for (const Case& c : slots) EXPECT_EQ(ItemManager::SlotOf(c.type), c.slot);
}

TEST_F(ItemManagerTest, EachDrawTakesOneNumberOutOfTheBagAndAnEmptyBagIsRefilled) {
  // One draw when the battle started.
  EXPECT_EQ(manager->listID.size(), 9u);
  std::map<TypeItem, int> tally;
  // The opening draw has to be counted as well, or the tally would cover nine numbers and miss the
  // weights by one.
  ++tally[manager->typeNext];
  for (int i = 0; i < 9; ++i) {
    manager->ChooseItemSpawn();
    // The kind and the slot index are set by the same draw and must always agree.
    EXPECT_EQ(ItemManager::SlotOf(manager->typeNext), manager->indexItemSpawn);
    ++tally[manager->typeNext];
  }
  EXPECT_TRUE(manager->listID.empty());
  // Ten draws emptied the bag: exactly the weights.
  EXPECT_EQ(tally[TypeItem::HEALTH], 4);
  EXPECT_EQ(tally[TypeItem::STRENGTH], 1);
  // Drawing from the empty bag first refills it with ten numbers and then takes one, which leaves
  // nine.
  manager->ChooseItemSpawn();
  EXPECT_EQ(manager->listID.size(), 9u);
}

TEST_F(ItemManagerTest, FreeCapsuleNeedsLowHealthAndThePassedBattleClockAndFallsOnce) {
  // The clock is already past the delay here, so only the missing HealthLower event holds the
  // capsule back.
  game::SlowmotionManager::timer = 40;
  Frames(5);
  EXPECT_TRUE(Capsules().empty()) << "fell without the player in trouble";
  // Set back below the delay so that the event arrives early: the manager then has to remember it
  // and keep watching the clock.
  game::SlowmotionManager::timer = 20;
  game::EventDispatcher::Post(game::EventID::HealthLower);
  Frames(5);
  EXPECT_TRUE(manager->WatchingClock());
  EXPECT_TRUE(Capsules().empty()) << "fell before the delay";
  game::SlowmotionManager::timer = 30;
  Frames(2);
  EXPECT_TRUE(Capsules().empty()) << "the clock must pass 30, not reach it";
  game::SlowmotionManager::timer = 31;
  Frames(1);
  ASSERT_EQ(Capsules().size(), 1u);
  EXPECT_TRUE(manager->bReady);
  game::TemScript* capsule = Capsules()[0];
  EXPECT_EQ(capsule->typeItem, manager->typeNext);
  EXPECT_TRUE(capsule->Owner()->ActiveSelf());
  // Dropped above the player, inside the arena, on the player's side's wall.
  rf::Vec2 p = Player()->Position();
  // The drop may be off the player's position by up to 1.5 to either side.
  EXPECT_NEAR(capsule->Owner()->Position().x, p.x, 1.5f);
  EXPECT_GT(capsule->Owner()->Position().y, p.y);
  EXPECT_LE(capsule->Owner()->Position().y, ItemManager::kHighestDrop);
  // Exactly one wall is up while the capsule falls. With the player at x = -2 it is the left one;
  // x = 0 counts as the right side.
  EXPECT_EQ(manager->wallLeft->ActiveSelf(), p.x < 0);
  EXPECT_EQ(manager->wallRight->ActiveSelf(), p.x >= 0);
  // One per battle: the event again changes nothing.
  game::EventDispatcher::Post(game::EventID::HealthLower);
  game::SlowmotionManager::timer = 60;
  Frames(5);
  EXPECT_EQ(Capsules().size(), 1u);
}

TEST_F(ItemManagerTest, CapsuleHealsThePlayerOnceAndIsGoneFiveSecondsAfterLanding) {
  auto* health = Player()->GetComponent<game::HealthScript>();
  // Half health leaves room for the heal to show; at full health a heal could not be told from no
  // effect.
  health->health = health->maxHealth * 0.5f;
  float before = health->health;
  // Slot 0 is HEALTH, as SlotOf has it, so this skips the random draw and the wait for the clock.
  manager->StartSpawn(0);
  ASSERT_EQ(Capsules().size(), 1u);
  game::TemScript* capsule = Capsules()[0];
  EXPECT_EQ(capsule->typeItem, TypeItem::HEALTH);
  // Let it fall onto the player's fighter.
  for (int i = 0; i < 300 && !capsule->bPicked; ++i) Frames(1);
  ASSERT_TRUE(capsule->bPicked) << "the capsule never reached the player";
  EXPECT_TRUE(capsule->Landed());
  // Once the capsule has landed both walls are up, unlike during the fall, when only the one on
  // the player's side is.
  EXPECT_TRUE(manager->wallLeft->ActiveSelf());
  EXPECT_TRUE(manager->wallRight->ActiveSelf());
  float healed = health->health;
  EXPECT_GT(healed, before);
  // Touched again while it lies there: nothing more.
  rf::Collision again = Touch(PartOf(Player(), game::BodyID::BodyT), capsule->Owner()->Position());
  capsule->OnCollisionEnter(again);
  EXPECT_FLOAT_EQ(health->health, healed);
  // Slightly more than the five seconds, to allow for frame steps. The capsule is switched off,
  // not destroyed, so the pointer can still be read.
  Seconds(5.2);
  EXPECT_FALSE(capsule->Owner()->ActiveSelf());
}

TEST_F(ItemManagerTest, VideoCapsulesFollowTheVideosAnswer) {
  struct Case {
    const char* answer;
    bool rewarded;
  } cases[] = {{"complete", true}, {"skip", false}, {"unavailable", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    game::LaunchOptions::ads = c.answer;
    // Both counts are read anew in each round because the cases share one manager and the first of
    // them leaves a capsule behind.
    size_t before = Capsules().size();
    int count = manager->boosterHP;
    manager->OnReadyFight();
    ASSERT_TRUE(Button(ItemManager::kBtnHP)->Click());
    EXPECT_EQ(Capsules().size(), before + (c.rewarded ? 1 : 0));
    EXPECT_EQ(manager->boosterHP, count + (c.rewarded ? 1 : 0));
    EXPECT_EQ(manager->CountingDown(), c.rewarded);
    EXPECT_EQ(rf::Time::TimeScale(), c.rewarded ? 0.0f : 1.0f);
    // Let any countdown run out.
    Seconds(3.1);
  }
  // One name for three clicks: a skipped or unavailable video records nothing.
  EXPECT_EQ(analytics, (std::vector<std::string>{"VideoGetITem_HP"}));
}

TEST_F(ItemManagerTest, ButtonsWaitForTheFightAndEachKindGivesTwoCapsulesAtMost) {
  game::LaunchOptions::ads = "complete";
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Button(i)->Click()) << "usable before the fight";
  manager->OnReadyFight();
  struct Case {
    int button;
    TypeItem type;
    const char* event;
  } cases[] = {{ItemManager::kBtnATK, TypeItem::STRENGTH, "VideoGetITem_ATK"},
               {ItemManager::kBtnHP, TypeItem::HEALTH, "VideoGetITem_HP"},
               {ItemManager::kBtnSP, TypeItem::SPEED, "VideoGetITem_SP"},
               {ItemManager::kBtnDEF, TypeItem::SHIELD, "VideoGetITem_DEF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // Cleared for each kind, so the check at the end of the round sees just this button's two
    // events.
    analytics.clear();
    for (int n = 1; n <= 2; ++n) {
      EXPECT_TRUE(Button(c.button)->Click());
      EXPECT_EQ(manager->VideoCount(c.type), n);
      EXPECT_EQ(Capsules().back()->typeItem, c.type);
      // Buttons refuse clicks during the countdown, so it must be over before the second click and
      // before the check that the button is spent.
      Seconds(3.1);
    }
    EXPECT_FALSE(Button(c.button)->interactable);
    size_t capsules = Capsules().size();
    EXPECT_FALSE(Button(c.button)->Click());
    // Not from code either.
    if (c.type == TypeItem::HEALTH) manager->WatchVideoGetHPItems();
    EXPECT_EQ(Capsules().size(), capsules);
    EXPECT_EQ(manager->VideoCount(c.type), 2);
    EXPECT_EQ(analytics, (std::vector<std::string>{c.event, c.event}));
  }
}

TEST_F(ItemManagerTest, VideosAreOfferedOnlyIntoARunningFight) {
  game::LaunchOptions::ads = "complete";
  manager->OnReadyFight();
  // The battle counts as decided through the bEnd of an INFOGAME in the scene, so one is created
  // for the last case to switch.
  game::INFOGAME* end = rf::SceneManager::Persistent().CreateObject("End")->AddComponent<game::INFOGAME>();
  // Each case enters a state that must block the videos and then leaves it, so the next case
  // starts from a running fight.
  struct Case {
    const char* name;
    std::function<void()> enter, leave;
  } cases[] = {
      {"paused by a panel", [] { game::BadLogic::PAUSE(game::PauseHolder::PausePanel); },
       [] { game::BadLogic::UNPAUSE(game::PauseHolder::PausePanel); }},
      {"during the get-ready count", [this] { ASSERT_TRUE(Button(ItemManager::kBtnDEF)->Click()); },
       [this] { Seconds(3.1); }},
      {"the battle decided", [end] { end->bEnd = true; }, [end] { end->bEnd = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The button's state is looked at only after a frame has run, both after leaving one state and
    // after entering the next.
    Frames(1);
    ASSERT_TRUE(Button(ItemManager::kBtnHP)->interactable);
    c.enter();
    Frames(1);
    // Counted after entering the state, because the get-ready case itself drops a capsule with its
    // DEF click.
    size_t capsules = Capsules().size();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Button(i)->Click()) << i;
    // The direct call must be refused like the click, so the guard cannot sit in the button alone.
    manager->WatchVideoGetHPItems();
    EXPECT_EQ(Capsules().size(), capsules);
    c.leave();
  }
  Frames(1);
  EXPECT_TRUE(Button(ItemManager::kBtnHP)->Click()) << "usable again";
}

TEST_F(ItemManagerTest, PauseCountdownShowsThreeTwoOneOverThreeRealSecondsWhileTheGameStandsStill) {
  game::LaunchOptions::ads = "complete";
  manager->OnReadyFight();
  manager->WatchVideoGetSPItems();
  ASSERT_NE(manager->PanelCountDown, nullptr);
  game::TemScript* capsule = Capsules().back();
  rf::Vec2 held = capsule->Owner()->Position();
  std::vector<std::string> shown;
  // Bounded at 200 frames; if the count were still running by then, the check that the panel is
  // hidden would fail.
  for (int frame = 0; frame < 200 && manager->CountingDown(); ++frame) {
    EXPECT_TRUE(manager->PanelCountDown->ActiveSelf());
    EXPECT_EQ(rf::Time::TimeScale(), 0.0f);
    const std::string& t = manager->txtCountDown->text;
    // Keeps a text only when it differs from the last one, so frames showing 3, 3, 2, 2, 1 give
    // the list 3, 2, 1.
    if (shown.empty() || shown.back() != t) shown.push_back(t);
    Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(manager->PanelCountDown->ActiveSelf());
  EXPECT_EQ(rf::Time::TimeScale(), 1.0f);
  // The counter is back at its start value, ready for the next video.
  EXPECT_EQ(manager->countdown, 3);
  // The capsule hung in the air while the battle stood still.
  EXPECT_NEAR(capsule->Owner()->Position().y, held.y, 1e-3);
}

TEST_F(ItemManagerTest, BoosterIconsAndTheEndOfTimedBuffs) {
  ASSERT_NE(manager->uiItem, nullptr);
  game::UIItem* icons = manager->uiItem;
  for (UPGRADE_TYPE t : {UPGRADE_TYPE::ATK, UPGRADE_TYPE::DEF, UPGRADE_TYPE::HP, UPGRADE_TYPE::SPEED}) {
    EXPECT_FALSE(icons->IsActive(t));
  }
  // The booster flags are set first, as ActiveAllPropertis is what turns them into icons.
  game::GameData::SetBeforeUP(UPGRADE_TYPE::ATK, true);
  game::GameData::SetBeforeUP(UPGRADE_TYPE::DEF, true);
  manager->ActiveAllPropertis();
  EXPECT_TRUE(icons->IsActive(UPGRADE_TYPE::ATK));
  EXPECT_TRUE(icons->IsActive(UPGRADE_TYPE::DEF));
  EXPECT_FALSE(icons->IsActive(UPGRADE_TYPE::SPEED));
  // A strength capsule runs out while the ATK booster is on: its icon stays.
  manager->OnAcviteItem(TypeItem::STRENGTH);
  manager->OnAcviteItem(TypeItem::SPEED);
  EXPECT_TRUE(icons->IsActive(UPGRADE_TYPE::SPEED));
  auto* contact = game::PropertisContact::Instance();
  ASSERT_NE(contact, nullptr);
  // One wait serves both buffs, so the speed buff also has to end within fDurationUpATK plus 0.2
  // seconds for the last check to hold.
  Seconds(contact->fDurationUpATK + 0.2);
  EXPECT_TRUE(icons->IsActive(UPGRADE_TYPE::ATK));
  // The speed buff's end, with no speed booster, puts its icon out.
  EXPECT_FALSE(icons->IsActive(UPGRADE_TYPE::SPEED));
}

}  // namespace
}  // namespace fighter_test
