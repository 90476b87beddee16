// What the health bars print: the percentage of a fresh fighter, of a hurt one and of one at
// the edges, on the player's bar, on the enemy's bar of a campaign battle and on the practice
// dummy's bar as its health falls.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleHud.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/PracticeArena.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/PlayerManager.h"
#include "game/shell/UiKit.h"
#include "tests/support/FreshGameTest.h"
#include "tests/support/TempDir.h"

namespace {

// One row of the percentage table. The name becomes the test's suffix through the lambda that ends
// the instantiation, so it must be unique in the table and made of letters and digits.
struct PercentCase {
  const char* name;
  float ratio;
  const char* text;
};

class PercentTextTest : public testing::TestWithParam<PercentCase> {};

TEST_P(PercentTextTest, ReadsTheRealHealth) {
  EXPECT_EQ(game::ui::PercentText(GetParam().ratio), GetParam().text);
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PercentCase. A failing case is then shown by name and not as a dump of bytes.
void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

// Neither plain rounding nor plain truncation passes: 0.999 would round to 100% but must read 99%,
// and 0.002 would truncate to 0% but must read 1%. Zero, negative ratios and NaN all read 0%.
INSTANTIATE_TEST_SUITE_P(Ratios, PercentTextTest,
                         testing::Values(PercentCase{"Fresh", 1, "100%"}, PercentCase{"Half", 0.5f, "50%"},
                                         PercentCase{"Hurt", 0.6049f, "60%"},
                                         PercentCase{"BarelyHurtIsNotFull", 0.999f, "99%"},
                                         PercentCase{"BarelyAliveIsNotEmpty", 0.002f, "1%"},
                                         PercentCase{"Dead", 0, "0%"}, PercentCase{"BelowZero", -0.3f, "0%"},
                                         PercentCase{"NotANumber", std::nanf(""), "0%"}),
                         [](const testing::TestParamInfo<PercentCase>& info) { return info.param.name; });

class HealthBarTest : public testsupport::FreshGameTest {};

TEST_F(HealthBarTest, ThePlayersAndTheEnemysBarsShowAFreshAndAHurtFighter) {
  rf::Object* hud = rf::SceneManager::Persistent().CreateObject("HUD");
  game::BattleHud::AddFighterControls(hud);
  game::HealthBarParts enemyBar;
  game::BattleHud::AddHealthBar(hud, "EnemyHealth", {420, 300}, rf::Color::Rgb(0xe53935), "Enemy", &enemyBar);
  auto* enemies = hud->AddComponent<game::EnemyManager>();
  // The manager is wired by hand to the three parts AddHealthBar returned, before the first frame
  // runs.
  enemies->imgFill = enemyBar.fill;
  enemies->textHp = enemyBar.text;
  enemies->textRatio = enemyBar.ratio;
  Frames(1);
  auto* player = hud->GetComponentInChildren<game::PlayerManager>();
  ASSERT_NE(player, nullptr);

  // The player's health comes as one text, the value and the ratio joined by an underscore, while
  // the enemy's comes as two arguments. Only the player's label puts HP before the value.
  player->ChangeHealth("550_1");
  enemies->SendHealthEnemy("250", 1);
  EXPECT_EQ(player->textRatioHealth->text, "100%");
  EXPECT_EQ(player->textHealth->text, "HP550");
  EXPECT_FLOAT_EQ(player->imgFillbar->fillAmount, 1);
  EXPECT_EQ(enemyBar.text->text, "250");
  EXPECT_EQ(enemyBar.ratio->text, "100%");
  EXPECT_FLOAT_EQ(enemyBar.fill->fillAmount, 1);

  player->ChangeHealth("330_0.6");
  // At a ratio of 0.004 the text is lifted to 1% but the fill stays at 0.004, so the fill must not
  // be derived from the printed number.
  enemies->SendHealthEnemy("1", 0.004f);
  EXPECT_EQ(player->textRatioHealth->text, "60%");
  EXPECT_FLOAT_EQ(player->imgFillbar->fillAmount, 0.6f);
  EXPECT_EQ(enemyBar.ratio->text, "1%") << "a living enemy never reads 0%";
  EXPECT_NEAR(enemyBar.fill->fillAmount, 0.004f, 1e-6);
}

TEST(PracticeDummyBar, ThePercentageFollowsTheDummysHealth) {
  // Declared before the session so that it is destroyed after it: the profile file lives in this
  // directory.
  testsupport::TempDir dir;
  app::CommandLine options;
  options.headless = true;
  options.profilePath = dir.File("profile.db");
  options.scene = "Practice";
  app::GameSession session;
  std::string error;
  ASSERT_TRUE(session.Start(options, error)) << error;
  session.StepFrames(3);
  rf::Object* o = rf::SceneManager::ActiveScene()->FindObject("PracticeArena");
  // A missing arena object ends as a null component, which the assertion reports instead of a
  // crash.
  auto* arena = o ? o->GetComponent<game::PracticeArena>() : nullptr;
  ASSERT_NE(arena, nullptr);
  ASSERT_NE(arena->enemyRatio, nullptr);
  EXPECT_EQ(arena->enemyRatio->text, "100%");
  rf::Object* dummy = arena->CurrentEnemy();
  ASSERT_NE(dummy, nullptr);
  auto* health = dummy->GetComponent<game::HealthScript>();
  // The argument is the amount taken away: a quarter of the maximum off a full dummy leaves 75%.
  // The bar is read one frame later.
  health->ChangeHealth(health->maxHealth * 0.25f);
  session.StepFrames(1);
  EXPECT_EQ(arena->enemyRatio->text, "75%");
  EXPECT_NEAR(arena->enemyFill->fillAmount, 0.75f, 1e-4);
  session.Stop();
}

}  // namespace
