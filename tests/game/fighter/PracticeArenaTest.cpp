// The practice arena as a development scene: both fighters standing, dummies and the hero back
// on their feet after a fall, and its HUD wired to the fight.
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/data/SettingData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/PropertisContact.h"
#include "game/fighter/StatusDz.h"
#include "game/fighter/WeaponPlayerCantro.h"
#include "game/shell/LaunchOptions.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

class PracticeArenaTest : public FighterTest {
 protected:
  // Default options are used, and the arena pointer goes into the fixture so that later checks can
  // read its counters and widgets. The single frame lets the new scene run once before a test
  // touches it.
  game::PracticeArena* BuildWithHud() {
    game::ArenaOptions options;
    arena = game::PracticeArena::Build(rf::SceneManager::Persistent(), options);
    Frames(1);
    return arena;
  }
};

TEST_F(PracticeArenaTest, DeadFightersAreReplacedThreeSecondsLater) {
  BuildWithHud();
  // Kept only to compare addresses after the replacement; the old object is not read again.
  rf::Object* dummy = Enemy();
  dummy->GetComponent<game::StatusDz>()->bOver = true;
  Frames(1);
  EXPECT_EQ(arena->kills, 1);
  // Just past the three-second delay, so the replacement must already be standing.
  Seconds(3.1);
  ASSERT_NE(Enemy(), nullptr);
  EXPECT_NE(Enemy(), dummy);
  EXPECT_FALSE(Enemy()->GetComponent<game::StatusDz>()->bOver);
  // The flag stayed set on the fallen dummy over many frames, so a count made per frame would be
  // far above 1 here.
  EXPECT_EQ(arena->kills, 1) << "a fall counts once";
  Enemy()->GetComponent<game::StatusDz>()->bOver = true;
  Frames(1);
  EXPECT_EQ(arena->kills, 2) << "the replacement's fall counts as well";

  rf::Object* hero = Player();
  hero->GetComponent<game::StatusDz>()->bOver = true;
  Seconds(3.2);
  ASSERT_NE(Player(), nullptr);
  EXPECT_NE(Player(), hero);
  // The static instance has to move on to the new hero's component, otherwise callers would still
  // reach the one that was replaced.
  EXPECT_EQ(game::WeaponPlayerCantro::Instance(), Player()->GetComponent<game::WeaponPlayerCantro>())
      << "the new hero swings";
  EXPECT_NE(game::WeaponPlayerCantro::Instance()->hj2ds[1], nullptr);
}

TEST_F(PracticeArenaTest, HudShowsBothHealthsAndTheButtonsTryTheItems) {
  BuildWithHud();
  rf::Label* health = rf::SceneManager::Persistent()
                          .FindObject("PlayerHealth")
                          ->FindChild("Health")
                          ->GetComponent<rf::Label>();
  EXPECT_EQ(health->text, "HP805");
  auto* enemyHealth = Enemy()->GetComponent<game::HealthScript>();
  // A label of 320 at half fill means a full health of 640, so the remaining 320 is also exactly
  // the amount passed in.
  enemyHealth->ChangeHealth(320);
  Frames(1);
  EXPECT_FLOAT_EQ(arena->enemyFill->fillAmount, 0.5f);
  EXPECT_EQ(arena->enemyLabel->text, "Dummy 320");

  // Written straight to the field to get a known starting point: the heal button then adds 241,
  // giving 341.
  Player()->GetComponent<game::HealthScript>()->health = 100;
  EXPECT_TRUE(rf::Ui::ClickButton("btnHeal"));
  EXPECT_EQ(Player()->GetComponent<game::HealthScript>()->health, 341);
  EXPECT_TRUE(rf::Ui::ClickButton("btnShield"));
  EXPECT_TRUE(game::BadLogic::bShield);

  // The side switch moves the stick and the swing button to the other side.
  bool left = game::SettingData::JoyLeft();
  // Read before the click, because the switch mirrors the button around x = 0 and the old value is
  // needed for comparison.
  float buttonX = arena->swingButton->LocalPosition().x;
  EXPECT_TRUE(rf::Ui::ClickButton("btnSide"));
  EXPECT_EQ(game::SettingData::JoyLeft(), !left);
  EXPECT_EQ(arena->swingButton->LocalPosition().x, -buttonX);
  EXPECT_EQ(arena->joyLeft->ActiveSelf(), !left);
}

TEST_F(PracticeArenaTest, LaunchHeroComesFromTheCommandLineOrTheProfile) {
  game::LaunchOptions::hero = "C9";
  EXPECT_EQ(game::PracticeArena::LaunchHero(), game::CharacterID::C9);
  // A name that matches no character is logged and the profile's hero is used instead.
  game::LaunchOptions::hero = "Nobody";
  rf::LogCapture log;
  EXPECT_EQ(game::PracticeArena::LaunchHero(), game::CharacterID::C1);  // a new profile's hero
  EXPECT_TRUE(log.Contains("unknown hero \"Nobody\""));
}

}  // namespace
}  // namespace fighter_test
