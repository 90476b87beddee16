#include "game/fighter/PropertisContact.h"

#include "game/shell/TaskUtil.h"

namespace game {

void PropertisContact::Awake() {
  if (!instance) instance.Reset(this);
}

void PropertisContact::RestoreHealth() {
  if (_RestoreHealh) _RestoreHealh(fRateRestoreHP);
  bActived[0] = false;
}

void PropertisContact::ActiveShield() {
  if (_ActiveShield) _ActiveShield(fDurationShield);
  bActived[1] = true;
}

void PropertisContact::UpSpeed() {
  if (_UpSpeed) _UpSpeed(fRateUpSpeed);
  bActived[2] = true;
  TaskUtil::ScheduleWithTimeScale(
      this, [this] { DownSpeed(); }, fDurationUpSpeed);
}

void PropertisContact::DownSpeed() {
  if (!bActived[2]) return;
  bActived[2] = false;
  if (_UpSpeed) _UpSpeed(-fRateUpSpeed);
  if (_DisableUIItem) _DisableUIItem(TypeItem::SPEED);
}

void PropertisContact::UpATK() {
  // A copy: a callback may register more while the list runs.
  auto callbacks = _UpATK;
  for (auto& cb : callbacks) {
    if (cb) cb(fRateUpATK);
  }
  bActived[3] = true;
  TaskUtil::ScheduleWithTimeScale(
      this, [this] { DownATK(); }, fDurationUpATK);
}

void PropertisContact::DownATK() {
  if (!bActived[3]) return;
  bActived[3] = false;
  auto callbacks = _UpATK;
  for (auto& cb : callbacks) {
    if (cb) cb(-fRateUpATK);
  }
  if (_DisableUIItem) _DisableUIItem(TypeItem::STRENGTH);
}

void PropertisContact::BoosterATK() {
  auto callbacks = _UpBoosterAtk;
  for (auto& cb : callbacks) {
    if (cb) cb();
  }
}

void PropertisContact::BoosterDef() {
  auto callbacks = _UpBoosterDef;
  for (auto& cb : callbacks) {
    if (cb) cb();
  }
}

void PropertisContact::BoosterHp() {
  if (_UpBoosterHp) _UpBoosterHp();
}

void PropertisContact::BoosterSpeed() {
  if (_UpBoosterSpeed) _UpBoosterSpeed();
}

}  // namespace game
