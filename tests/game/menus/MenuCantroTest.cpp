// The battle's pause button: hidden until the PauseButton event shows it, never during the
// first fight's tutorial, its panel made once; and when it starts the tutorial manager.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/battle/panels/UIPause.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/MenuCantro.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/UiSound.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/support/FreshGameTest.h"

namespace {

using game::EventID;

// Drives the pause button through the two things that decide whether it shows: the PauseButton
// event and the global BadLogic::bTutorial flag. The fixture starts from a fresh game, mutes
// interface sounds and makes the two persistent roots that the menu object is built under. Create
// then runs one frame before anything is checked. Whatever should steer the creation, such as the
// stored tutorial mark, the hero trial flag or the command line level, therefore has to be set
// before Create is called.
class MenuCantroTest : public testsupport::FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    game::UiSound::SetSink([](std::string_view) {});
    hud = rf::SceneManager::Persistent().CreateObject("HUD");
    ui = rf::SceneManager::Persistent().CreateObject("UI");
  }
  game::MenuCantro* Create() {
    game::MenuCantro* cantro = game::MenuCantro::Create(hud, ui);
    Frames(1);
    return cantro;
  }
  // Writes the stored mark that the first fight's tutorial is over; call it before Create, because
  // the tutorial manager is decided on while the menu object comes up.
  static void TutorialDone() { rf::Prefs::SetInt("bStartTutorial", 1); }

  rf::Object* hud = nullptr;
  rf::Object* ui = nullptr;
};

TEST_F(MenuCantroTest, ButtonFollowsThePauseButtonEventButNeverInTheTutorial) {
  TutorialDone();
  game::MenuCantro* cantro = Create();
  ASSERT_NE(cantro->btnPause, nullptr);
  EXPECT_EQ(cantro->btnPause->Owner()->Name(), "btnPause");
  EXPECT_FALSE(cantro->PauseButtonShown()) << "hidden until the doors open";

  struct Step {
    bool tutorial;
    bool post;
    bool shown;
  };
  // The steps share one button, so each starts from the state the last one left. The third starts
  // hidden and proves that the event cannot show the button in the tutorial; the fourth shows it
  // again, so the fifth proves that hiding still works there.
  for (Step s : {Step{false, true, true}, Step{false, false, false}, Step{true, true, false},
                 Step{false, true, true}, Step{true, false, false}}) {
    game::BadLogic::bTutorial = s.tutorial;
    game::EventDispatcher::Post(EventID::PauseButton, s.post);
    EXPECT_EQ(cantro->PauseButtonShown(), s.shown) << "tutorial " << s.tutorial << ", post " << s.post;
  }

  // With the tutorial flag off, nothing but the missing listener can keep the last post from
  // having an effect.
  game::BadLogic::bTutorial = false;
  // Destroyed at once and not at the end of a frame, since no frame runs before the next post.
  rf::Object::DestroyImmediate(cantro->Owner());
  game::EventDispatcher::Post(EventID::PauseButton, true);  // gone: it listens no more
}

TEST_F(MenuCantroTest, FirstPressMakesThePausePanelOnceUnderTheInterfaceRoot) {
  game::UIPause::RegisterTemplate();
  TutorialDone();
  game::MenuCantro* cantro = Create();
  game::EventDispatcher::Post(EventID::PauseButton, true);
  ASSERT_TRUE(cantro->btnPause->Click());
  Frames(1);
  game::UIPause* panel = cantro->uiPause.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Owner()->Parent(), ui);
  EXPECT_TRUE(game::BadLogic::bPause);
  // Calls the handler directly, so the second press reaches it whatever state the button is in
  // while the panel is up.
  cantro->ClickPause();
  int panels = 0;
  // Each comparison adds 0 or 1, so the sum is the number of direct children of the root that
  // carry the panel.
  for (const auto& child : ui->Children()) panels += child->GetComponent<game::UIPause>() != nullptr;
  EXPECT_EQ(panels, 1);
}

// The tutorial manager comes with the battle only while the first fight is still to be played
// and the battle is neither a hero trial nor a level asked for on the command line.
struct RuleCase {
  // Also becomes the test's name suffix, so it may hold only letters, digits and underscores and
  // must differ from row to row.
  const char* name;
  bool done;
  bool trial;
  const char* level;
  bool creates;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class TutorialRuleTest : public MenuCantroTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(TutorialRuleTest, CreatesTheManagerOnlyForTheFirstFight) {
  const RuleCase& c = GetParam();
  if (c.done) TutorialDone();
  game::BadLogic::bTryLevel = c.trial;
  game::LaunchOptions::level = c.level;
  game::MenuCantro* cantro = Create();
  rf::Object* holder = ui->FindChild(game::TutorialManager::kObjectName);
  EXPECT_EQ(holder != nullptr, c.creates);
  // The holder object, the instance and the tutorial flag must agree: all three present, or none.
  EXPECT_EQ(game::TutorialManager::Instance() != nullptr, c.creates);
  EXPECT_EQ(game::BadLogic::bTutorial, c.creates);
  if (c.creates) {
    EXPECT_EQ(game::TutorialManager::Instance()->Owner(), holder);
    EXPECT_NE(ui->FindChild("UITutorial"), nullptr) << "the manager placed its overlay";
    game::EventDispatcher::Post(EventID::PauseButton, true);
    EXPECT_FALSE(cantro->PauseButtonShown());
  }
}

// The first row meets every condition; each of the others breaks exactly one, so a failing row
// names the rule that was lost.
INSTANTIATE_TEST_SUITE_P(
    Battles, TutorialRuleTest,
    testing::Values(RuleCase{"firstFight", false, false, "", true},
                    RuleCase{"alreadyPlayed", true, false, "", false},
                    RuleCase{"heroTrial", false, true, "", false},
                    RuleCase{"levelFromCommandLine", false, false, "map1/Normal/1", false}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

}  // namespace
