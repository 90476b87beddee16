#pragma once
// The campaign battle's enemy bookkeeping: the status icons of the queue, the current enemy's
// health bar, how many are left, the running kill total, and the end of a won level. Scene
// singleton; the battle wires it into the fighters' LogicEnemy.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/AchievementData.h"
#include "game/data/Character.h"
#include "game/data/LEVEL.h"
#include "game/fighter/EnemyRoster.h"

namespace rf {
class Image;
class Label;
class Object;
}  // namespace rf

namespace game {

class EnemySpawner;
class UIEnemyStatus;

class EnemyManager : public rf::Component, public EnemyRoster {
 public:
  static constexpr const char* kStatusTemplate = "UI/EnemyStatus";
  // The status row: icons this far apart (canvas units, wider than the current one's ring),
  // the last one this far right of the row's holder, at most this many at full size.
  static constexpr float kStatusSpacing = 96;
  static constexpr float kStatusRowRight = 80;
  static constexpr int kStatusRowFits = 5;

  static EnemyManager* Instance() { return instance.Get(); }

  std::vector<UIEnemyStatus*> listUI;
  rf::Object* rectStatus = nullptr;
  rf::Image* imgFill = nullptr;
  rf::Image* imgFill1 = nullptr;
  rf::Image* imgFillEffect = nullptr;
  rf::Label* textHp = nullptr;
  rf::Label* textRatio = nullptr;
  EnemySpawner* enemySpawner = nullptr;
  int countEnemy = 0;
  AchievementType achievementType = AchievementType::Warrior;
  int lateToltalKill = 0;
  int indexRound = 0;

  CharacterStat GetStat(const std::string& ID) const override;
  // Counts a kill; true when the enemy being killed is the last one.
  bool CheckCinematic() override;
  // An enemy died (the last one too, which closes the queue); true when another one follows
  // (2 s of real time later).
  bool RemoveEnemy() override;
  void SendHealthEnemy(const std::string& text, float ratio) override;
  void SetCount(int count, const std::vector<std::string>& ids);
  void ShowActive(int newIndex);
  void DisableLateEnemy();
  void CreateEnemy();
  LEVEL& getCurrentLevel();
  LEVEL& getLevelReplay();
  // The level this battle plays (not the record the campaign advanced to after a win).
  LEVEL PlayedLevel() const;
  void OnEndLevel(bool win);

  // The enemy fighting now; null between enemies.
  rf::Object* CurrentEnemy() const;

 protected:
  void Awake() override;

 private:
  rf::Routine HideFlash();
  static inline rf::Ref<EnemyManager> instance;
};

}  // namespace game
