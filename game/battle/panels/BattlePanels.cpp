/*
 * Gathers the template registration of the battle panels in one call. A panel such as UIKO hands
 * over a function that builds its objects on a given root.
 */
#include "game/battle/panels/BattlePanels.h"

#include "game/battle/panels/UIBuyHeroLose.h"
#include "game/battle/panels/UIDoubleCoin.h"
#include "game/battle/panels/UIEnemyStatus.h"
#include "game/battle/panels/UIInforPlayer.h"
#include "game/battle/panels/UIKO.h"
#include "game/battle/panels/UILose.h"
#include "game/battle/panels/UIPause.h"
#include "game/battle/panels/UIReady.h"
#include "game/battle/panels/UIRevivalCampaign.h"
#include "game/battle/panels/UISkipFight.h"
#include "game/battle/panels/UITryHero.h"
#include "game/battle/panels/UIWin.h"

namespace game {

// A new battle panel needs its include and its own call here; each panel class keeps its template
// path itself.
void RegisterBattlePanels() {
  UIReady::RegisterTemplate();
  UIPause::RegisterTemplate();
  UIKO::RegisterTemplate();
  UIWin::RegisterTemplate();
  UIDoubleCoin::RegisterTemplate();
  UILose::RegisterTemplate();
  UIBuyHeroLose::RegisterTemplate();
  UIRevivalCampaign::RegisterTemplate();
  UITryHero::RegisterTemplate();
  UISkipFight::RegisterTemplate();
  UIEnemyStatus::RegisterTemplate();
  UIInforPlayer::RegisterTemplate();
}

}  // namespace game
