/*
 * Passes item and booster calls on to the callbacks registered by the fighter's components. Speed
 * and attack boosts also set a flag and schedule their own end, which sends the negative rate
 * through the same signal and then reports the item as finished.
 */
#include "game/fighter/PropertisContact.h"

#include "game/shell/TaskUtil.h"

namespace game {

void PropertisContact::Awake() {
  if (!instance) instance.Reset(this);
}

void PropertisContact::RestoreHealth() {
  _RestoreHealh.Invoke(fRateRestoreHP);
  // Healing is a single call with no timed end, so its flag does not stay set.
  bActived[0] = false;
}

void PropertisContact::ActiveShield() {
  _ActiveShield.Invoke(fDurationShield);
  bActived[1] = true;
}

void PropertisContact::UpSpeed() {
  _UpSpeed.Invoke(fRateUpSpeed);
  bActived[2] = true;
  TaskUtil::ScheduleWithTimeScale(
      this, [this] { DownSpeed(); }, fDurationUpSpeed);
}

void PropertisContact::DownSpeed() {
  // The flag lets an end take effect only while the boost is marked as running; a further call
  // would otherwise subtract the rate again.
  if (!bActived[2]) return;
  bActived[2] = false;
  _UpSpeed.Invoke(-fRateUpSpeed);
  _DisableUIItem.Invoke(TypeItem::SPEED);
}

void PropertisContact::UpATK() {
  // The list as it was when the call began: a callback may register more.
  _UpATK.Invoke(fRateUpATK);
  bActived[3] = true;
  TaskUtil::ScheduleWithTimeScale(
      this, [this] { DownATK(); }, fDurationUpATK);
}

void PropertisContact::DownATK() {
  if (!bActived[3]) return;
  bActived[3] = false;
  _UpATK.Invoke(-fRateUpATK);
  _DisableUIItem.Invoke(TypeItem::STRENGTH);
}

void PropertisContact::BoosterATK() { _UpBoosterAtk.Invoke(); }

void PropertisContact::BoosterDef() { _UpBoosterDef.Invoke(); }

void PropertisContact::BoosterHp() { _UpBoosterHp.Invoke(); }

void PropertisContact::BoosterSpeed() { _UpBoosterSpeed.Invoke(); }

}  // namespace game
