#include "game/fighter/BadLogic.h"

#include "engine/core/Time.h"

namespace game {

void BadLogic::PAUSE() {
  if (bPause) return;
  bPause = true;
  rf::Time::SetTimeScale(0);
}

void BadLogic::UNPAUSE() {
  if (!bPause) return;
  bPause = false;
  rf::Time::SetTimeScale(1);
}

void BadLogic::Reset() {
  bSurvival = bPause = bReady = bShield = bNext = bUpgrade = bToUpgrade = false;
  bTryLevel = bTryHero = bTutorial = bTutorialFight = bTutorialStars = bTutorialUpgrade = false;
  bWarmup = GameStared = bSurvivalReady = false;
  bShowSetting = true;
}

void PlayerLogic::Reset() { bAvailaible = bEndWeapon = bAutoGravity = false; }

}  // namespace game
