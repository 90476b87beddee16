// Back to a new process's state: tests run many games in one process, and every game must
// start from the values a fresh launch has.
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/ui/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRouter.h"
#include "game/battle/CameraControl.h"
#include "game/data/CharacterData.h"
#include "game/data/CharacterLibrary.h"
#include "game/data/LevelData.h"
#include "game/data/SurvivalData.h"
#include "game/data/WeaponData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/LevelRewardManager.h"
#include "game/economy/PlayerLevelManager.h"
#include "game/economy/StaminaManager.h"
#include "game/economy/TimeManager.h"
#include "game/economy/UpgradeHeroManager.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/FighterTemplates.h"
#include "game/fighter/PlayerControl.h"
#include "game/menus/MainPanel.h"
#include "game/services/AllInOne.h"
#include "game/services/QelRemote.h"
#include "game/shell/AudioManager.h"
#include "game/shell/AudioUIManager.h"
#include "game/shell/CacheScene.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/GameSetup.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Manager.h"
#include "game/shell/MusicManager.h"
#include "game/shell/MusicMenuManager.h"
#include "game/shell/PopupManager.h"
#include "game/shell/UiSound.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/SlowmotionManager.h"

namespace game {

// Works through a fixed list of holders, with no loop behind it. A static that the list does not
// reach keeps its value into the next game unless something else resets it. So whoever adds state
// that outlives a scene must also decide where it is reset.
void ResetProcessState() {
  rf::Input::Reset();
  rf::UiRouter::Reset();
  rf::PhysicsWorld::Reset();
  BadLogic::Reset();
  PlayerLogic::Reset();
  CacheScene::Reset();
  // Clears the run's options too, so options for the next game have to be set after this call. A
  // hero of "C5" set before it would be back to "", and developerKeys back to false.
  LaunchOptions::Reset();
  AllInOne::Reset();
  EventDispatcher::ResetStatics();
  // Empties only the reference to the manager. The object itself stays until its scene goes, and
  // Manager::hooks keep their installed functions, so the next Instance() can still start the
  // listeners.
  Manager::ResetStatics();
  LevelRewardManager::ResetStatics();
  AudioManager::ResetStatics();
  AudioUIManager::ResetStatics();
  MusicManager::ResetStatics();
  MusicMenuManager::ResetStatics();
  rf::AudioSystem::Reset();
  PopupManager::ResetStatics();
  MainPanel::instance.Reset();
  QelRemote::ResetStatics();
  rf::RemoteSettings::Reset();
  CharacterLibrary::Clear();
  // From here to WeaponData the fields are assigned one by one instead of through a reset method
  // of their class. A new static in one of these classes is not covered until it gets its own
  // line.
  CharacterData::bSexy = false;
  CharacterData::TryCharacterID.clear();
  CharacterData::IFocusCharId = 0;
  LevelData::CurrentLevel.reset();
  LevelData::BUnlockNewMode = false;
  LevelData::sub1.clear();
  LevelData::sub2.clear();
  SurvivalData::bSkip = false;
  WeaponData::bWeaponAvailaible = false;
  CoinManager::ResetStatics();
  TimeManager::ResetStatics();
  StaminaManager::ResetStatics();
  PlayerLevelManager::ResetStatics();
  UpgradeHeroManager::ResetStatics();
  EconomyLinks::Reset();
  UiSound::Reset();
  rf::Joystick::Reset();
  FighterTemplates::ClearCache();
  PlayerControl::curAngleVelocity = 0;
  // Starts at 1, unlike the zeros and false values around it.
  CinematicLastHit::rateHealth = 1;
  SlowmotionManager::ResetStatics();
  CameraControl::ResetStatics();
}

}  // namespace game
