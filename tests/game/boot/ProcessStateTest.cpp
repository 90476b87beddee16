// A new game starts from a new process's values: every cross-scene holder and process-wide
// service registers its own reset, and ResetProcessState runs them all.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/battle/CameraControl.h"
#include "game/boot/GameSetup.h"
#include "game/data/CharacterData.h"
#include "game/data/LevelData.h"
#include "game/data/SurvivalData.h"
#include "game/data/WeaponData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/EconomyLinks.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/PlayerControl.h"
#include "game/services/QelRemote.h"
#include "game/shell/CacheScene.h"
#include "game/shell/LaunchOptions.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/SlowmotionManager.h"
#include "tests/support/FreshGameTest.h"

namespace game {
namespace {

using ProcessStateTest = testsupport::FreshGameTest;

// Gives each holder a value other than its start value, so one that the reset misses shows up in
// the second half. A holder added here needs a line in both halves: without the first, its check
// would pass even if nothing had been reset.
TEST_F(ProcessStateTest, ResetBringsEveryCrossSceneHolderBackToItsStartValue) {
  BadLogic::bPause = BadLogic::bTutorial = true;
  BadLogic::bShowSetting = false;
  PlayerLogic::bEndWeapon = true;
  CacheScene::indexScene = 2;
  CacheScene::TypeStart = StartTypeSetup::Avatar;
  LaunchOptions::autoplay = true;
  LaunchOptions::hero = "C5";
  LevelData::CurrentLevel = LEVEL{"map3", 3, MODE::Hard, 7};
  LevelData::sub1 = "x";
  CharacterData::TryCharacterID = "C9";
  CharacterData::IFocusCharId = 4;
  SurvivalData::bSkip = true;
  WeaponData::bWeaponAvailaible = true;
  EconomyLinks::backToBuyStamina = true;
  // Release lets the listener outlive this statement. A scoped connection would drop it at once,
  // and the Installed check below would then pass without any reset.
  EconomyLinks::showBottomBar.Connect([] {}).Release();
  PlayerControl::curAngleVelocity = 3;
  CinematicLastHit::rateHealth = 0.25f;
  SlowmotionManager::timer = 12;
  CameraControl::battleClock = [] { return 1.0; };
  QelRemote::ShowZombie = false;

  ResetProcessState();

  EXPECT_FALSE(BadLogic::bPause);
  EXPECT_FALSE(BadLogic::bTutorial);
  // Not all start values are zero: this flag and ShowZombie start true, and rateHealth starts at
  // 1, so a reset that merely cleared everything would fail.
  EXPECT_TRUE(BadLogic::bShowSetting);
  EXPECT_FALSE(PlayerLogic::bEndWeapon);
  EXPECT_EQ(CacheScene::indexScene, CacheScene::kNoSceneRequested);
  EXPECT_EQ(CacheScene::TypeStart, StartTypeSetup::None);
  EXPECT_FALSE(LaunchOptions::autoplay);
  EXPECT_EQ(LaunchOptions::hero, "");
  EXPECT_FALSE(LevelData::CurrentLevel.has_value());
  EXPECT_EQ(LevelData::sub1, "");
  EXPECT_EQ(CharacterData::TryCharacterID, "");
  EXPECT_EQ(CharacterData::IFocusCharId, 0);
  EXPECT_FALSE(SurvivalData::bSkip);
  EXPECT_FALSE(WeaponData::bWeaponAvailaible);
  EXPECT_FALSE(EconomyLinks::backToBuyStamina);
  EXPECT_FALSE(EconomyLinks::Installed(EconomyLinks::showBottomBar));
  EXPECT_EQ(PlayerControl::curAngleVelocity, 0);
  EXPECT_EQ(CinematicLastHit::rateHealth, 1);
  EXPECT_EQ(SlowmotionManager::timer, 0);
  // The clock is a callable, so its start value is an empty one, which tests as false.
  EXPECT_FALSE(CameraControl::battleClock);
  EXPECT_TRUE(QelRemote::ShowZombie);
}

TEST_F(ProcessStateTest, ResetForgetsProcessWideSingletonsSoTheNextGameMakesItsOwn) {
  CoinManager* first = CoinManager::Instance();
  ASSERT_NE(first, nullptr);
  // The order matters: the wallet dies with its scene first, and the reset then has to clear what
  // that death left behind. The pointer in first is not to be used from here on.
  rf::Engine::Reset();  // the object goes with the scenes
  ResetProcessState();
  // Asked before Instance is called again, because that call makes a new wallet and the check
  // would then fail.
  EXPECT_FALSE(CoinManager::HasInstance());
  EXPECT_FALSE(CoinManager::ApplicationIsQuitting());
  EXPECT_NE(CoinManager::Instance(), nullptr);  // a fresh one, not null after the first's death
}

}  // namespace
}  // namespace game
