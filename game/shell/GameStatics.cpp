// Back to a new process's state: tests run many games in one process, and every game must
// start from the values a fresh launch has.
#include "engine/platform/RemoteSettings.h"
#include "game/data/CharacterLibrary.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/MainPanel.h"
#include "game/services/QelRemote.h"
#include "game/shell/CacheScene.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/GameSetup.h"
#include "game/shell/Manager.h"
#include "game/shell/PopupManager.h"

namespace game {

void ResetProcessState() {
  BadLogic::Reset();
  PlayerLogic::Reset();
  CacheScene::Reset();
  EventDispatcher::ResetStatics();
  Manager::ResetStatics();
  PopupManager::ResetStatics();
  MainPanel::instance.Reset();
  QelRemote::ResetStatics();
  rf::RemoteSettings::Reset();
  CharacterLibrary::Clear();
}

}  // namespace game
