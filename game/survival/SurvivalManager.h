#pragma once
// The survival run's manager: the enemies alive and their stats, the rewards of the run so far
// (gold, gems and experience per kill), the one revival offer of a run, the run's HUD labels and
// its music. The result screen pays the rewards out.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/data/Character.h"
#include "game/fighter/EnemyRoster.h"
#include "game/fighter/RevivalOffer.h"

namespace rf {
class Image;
class Label;
class Object;
}  // namespace rf

namespace game {

class SurvivalSpawn;

class SurvivalManager : public rf::Component, public EnemyRoster, public RevivalOffer {
 public:
  static constexpr int kLayers = 10;  // enemies are drawn on "p1" … "p10" in turn

  // The first instance to wake; null outside a survival run.
  static SurvivalManager* Instance() { return instance.Get(); }

  SurvivalSpawn* survivalSpawn = nullptr;
  // The HUD (may be missing in tests).
  rf::Label* textCount = nullptr;       // enemies alive "n/10"
  rf::Label* textTurn = nullptr;        // "Turn: n"
  rf::Label* textCountEnemy = nullptr;  // "Count: n"
  rf::Label* textCoin = nullptr;        // the run's gold so far
  rf::Image* imgHp = nullptr;           // the last damaged enemy's health
  rf::Label* textHp = nullptr;          // its health points
  rf::Label* textRatio = nullptr;       // and per cent
  rf::Object* _UI = nullptr;            // parent of the pop-ups

  int countEnemy = 0;
  int peakEnemies = 0;  // the most enemies alive at once in this run
  int countLayer = 0;
  bool bRevival = false;
  int CoinReward = 0;
  int GemReward = 0;
  int ExpReward = 0;
  int countRewardGem = 0;
  bool PassTurn = false;
  std::function<void(bool)> cbRevival;

  CharacterStat GetStat(const std::string& ID) const override;
  std::string GetLayerGraphics() override;
  void RewardOnKill(rf::Object* pos) override;
  bool RemoveEnemy() override;
  void SendHealthEnemy(const std::string& text, float ratio) override;
  // An enemy is placed: one more alive.
  void EnemyArrives();
  // The turn labels after a placement.
  void ShowTurn(int countTurn, int countEnemyTurn);

  // Asked when the player's fighter dies: true the first time in the run (the offer opens and
  // the game pauses), false afterwards.
  bool CheckRevival() override;
  void RegisterRevival(std::function<void(bool)> answer) override { cbRevival = std::move(answer); }
  bool SurvivalRun() const override { return true; }
  void Revival();
  void NonRevival();

  // This run's time and the best time, "hh:mm:ss".
  std::array<std::string, 2> GetTimeSurvival() const;
  // Turn + 1, damage dealt to enemies, kills, run time.
  std::array<std::string, 4> GetStatistics() const;
  void StartMusic();
  void StopMusic();

  static std::string TimeText(double seconds);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Answer(bool revive);
  void RefreshCount();
  rf::Connection onOpenDoor_;
  rf::Connection installed_;  // as the fight's revival offer
  static inline rf::Ref<SurvivalManager> instance;
};

}  // namespace game
