/*
 * Runs the queue of enemies in a battle and the HUD that reports on it. SetCount sets how many are
 * to come and builds their icons; for each one that falls, CheckCinematic counts the kill and
 * tells whether it was the last, and RemoveEnemy shortens the queue and schedules the next entry.
 * The spawner creates the fighters and holds the level data, and most calls to it are guarded so
 * the manager also works without one.
 */
#include "game/battle/EnemyManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/panels/UIEnemyStatus.h"
#include "game/data/AchievementData.h"
#include "game/data/LevelData.h"
#include "game/economy/CharacterUI.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/StatusDz.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"

namespace game {

void EnemyManager::Awake() {
  if (!instance) instance.Reset(this);
  // The running total starts from the saved achievement value. Kills are added in memory and
  // written back by OnEndLevel only after a win, so those of a lost battle are not saved.
  lateToltalKill = AchievementData::GetCurrentValue(achievementType, "");
}

CharacterStat EnemyManager::GetStat(const std::string& ID) const {
  CharacterStat stat;
  // The try-out level and the tutorial use fixed stats whatever the ID, and the try-out wins if
  // both flags are set.
  if (BadLogic::bTryLevel) {
    stat.ATK.Value = 0;
    stat.DEF.Value = 0;
    stat.HP.Value = 2000;
    stat.SPD.Value = 0.5f;
    return stat;
  }
  if (BadLogic::bTutorial) {
    stat.ATK.Value = 0;
    stat.DEF.Value = 0;
    stat.HP.Value = 250;
    stat.SPD.Value = 1;
    return stat;
  }
  if (enemySpawner) {
    auto found = enemySpawner->listInfo.find(ID);
    if (found != enemySpawner->listInfo.end()) {
      stat.ATK.Value = found->second.ATK;
      stat.DEF.Value = found->second.DEF;
      stat.HP.Value = found->second.HP;
      stat.SPD.Value = found->second.Speed;
      return stat;
    }
  }
  // An unknown ID is logged and yields a default CharacterStat, so the caller still gets an
  // object.
  rf::Log::Error("EnemyManager non info " + ID);
  return stat;
}

bool EnemyManager::CheckCinematic() {
  ++lateToltalKill;
  // True for the last enemy only while RemoveEnemy has not yet lowered the count, so this must be
  // called first, and once per enemy, since each call adds a kill.
  return countEnemy == 1;
}

bool EnemyManager::RemoveEnemy() {
  // The queue is closed: a late report of the last one (its parts loosened by the finishing
  // move) must not count again nor call another enemy.
  if (countEnemy <= 0) return false;
  // With three enemies, the first two calls return true and schedule a successor; the third
  // returns false and marks the last icon.
  --countEnemy;
  if (countEnemy <= 0) {
    DisableLateEnemy();
    return false;
  }
  // The next one enters 2 s of real time later, slow motion or not.
  TaskUtil::Schedule(
      this, [this] { CreateEnemy(); }, 2);
  return true;
}

void EnemyManager::SendHealthEnemy(const std::string& text, float ratio) {
  if (textHp) textHp->text = text;
  // A ratio such as 0 / 0 is not a number and would pass through to the bars and the percentage;
  // it shows as empty instead.
  if (!std::isfinite(ratio)) ratio = 0;
  ratio = rf::Clamp01(ratio);
  if (imgFill) imgFill->fillAmount = ratio;
  if (imgFill1) imgFill1->fillAmount = ratio;
  if (imgFillEffect) {
    imgFillEffect->fillAmount = ratio;
    imgFillEffect->Owner()->SetActive(true);
    StartRoutine(HideFlash());
  }
  if (textRatio) textRatio->text = ui::PercentText(ratio);
}

rf::Routine EnemyManager::HideFlash() {
  co_await rf::WaitForSeconds{0.1};
  if (imgFillEffect) imgFillEffect->Owner()->SetActive(false);
}

void EnemyManager::SetCount(int count, const std::vector<std::string>& ids) {
  countEnemy = count;
  listUI.clear();
  for (int i = 0; i < count && i < static_cast<int>(ids.size()); ++i) {
    if (!rectStatus) break;
    rf::Object* icon = rf::Templates::Instantiate(kStatusTemplate, rectStatus);
    auto* status = icon ? icon->GetComponent<UIEnemyStatus>() : nullptr;
    if (!status) continue;
    // Icons stand in a row, left to right in the order of entry, apart from each other and
    // ending left of the item buttons; a long queue shrinks to the same width.
    float shrink =
        count > kStatusRowFits ? static_cast<float>(kStatusRowFits) / static_cast<float>(count) : 1.0f;
    float step = kStatusSpacing * shrink;
    // Placed back from the right end: with three icons they stand two steps, one step and no step
    // left of it.
    icon->SetLocalPosition({kStatusRowRight - static_cast<float>(count - 1 - i) * step, 0});
    icon->SetLocalScale({shrink, shrink});
    const std::string& id = ids[static_cast<size_t>(i)];
    // Skips the first character and reads the number after it, so a 7 there loads entry 6. Text
    // without digits reads as 0, which the max below keeps from becoming -1.
    int index = id.size() > 1 ? std::atoi(id.c_str() + 1) : 1;
    auto hero = EnumParse<CharacterID>(id);
    if (hero) {
      status->SetupHero(*hero, CharacterUI::Load(std::max(0, index - 1)));
    } else {
      status->Setup(CharacterUI::Load(std::max(0, index - 1)));
    }
    listUI.push_back(status);
  }
}

void EnemyManager::ShowActive(int newIndex) {
  auto icon = [this](int i) -> UIEnemyStatus* {
    return i >= 0 && i < static_cast<int>(listUI.size()) ? listUI[static_cast<size_t>(i)] : nullptr;
  };
  // The first enemy has no predecessor to mark as beaten.
  if (newIndex == 0) {
    if (UIEnemyStatus* first = icon(0)) first->Current();
    return;
  }
  // Uses indexRound before it is overwritten below, while it still names the previous enemy.
  if (UIEnemyStatus* late = icon(indexRound)) late->Disable();
  if (UIEnemyStatus* current = icon(newIndex)) current->Current();
  indexRound = newIndex;
}

void EnemyManager::DisableLateEnemy() {
  if (indexRound >= 0 && indexRound < static_cast<int>(listUI.size()))
    listUI[static_cast<size_t>(indexRound)]->Disable();
}

void EnemyManager::CreateEnemy() {
  if (enemySpawner) enemySpawner->CreateEnemy();
}

LEVEL& EnemyManager::getCurrentLevel() {
  // Static because a reference is returned; it must outlive the call, and callers without a
  // spawner all share it.
  static LEVEL none;
  return enemySpawner ? enemySpawner->getCurrentData() : none;
}

LEVEL& EnemyManager::getLevelReplay() { return getCurrentLevel(); }

LEVEL EnemyManager::PlayedLevel() const {
  if (enemySpawner) return enemySpawner->PlayedLevel();
  return LevelData::CurrentLevel.value_or(LEVEL{});
}

void EnemyManager::OnEndLevel(bool win) {
  if (!win) return;
  AchievementData::SetCurrentValue(achievementType, "", lateToltalKill);
  if (enemySpawner) enemySpawner->CheckCurLevel();
}

rf::Object* EnemyManager::CurrentEnemy() const {
  if (!enemySpawner || !enemySpawner->currentEnemy) return nullptr;
  rf::Object* enemy = enemySpawner->currentEnemy.Get();
  auto* status = enemy->GetComponent<StatusDz>();
  // A beaten enemy counts as none even while its object still exists; one without a StatusDz is
  // returned as it is.
  return status && status->bOver ? nullptr : enemy;
}

}  // namespace game
