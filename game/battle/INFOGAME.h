#pragma once
// The campaign battle's end: on the first OnEndGame it stops the weapons, shows the K.O. banner
// and, 4 s of real time later, the win, lose or hero-trial panel; after a win it rates the battle
// with stars and lets the enemy manager advance the campaign.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/shell/EventDispatcher.h"

namespace rf {
class Object;
}

namespace game {

class BattleReport;
class EnemyManager;

class INFOGAME : public rf::Component {
 public:
  static constexpr float kPanelDelay = 4;  // real seconds from the outcome to the panel
  static constexpr float kTakeLevelDelay = 4.5f;

  static INFOGAME* Instance() { return instance.Get(); }

  const char* pathUIwin = "UI/UIWin";
  const char* pathUILose = "UI/UILose";
  const char* pathDoubleCoin = "UI/UIDoubleCoin";
  const char* pathKO = "UI/UIK.O";
  rf::Object* rectHUD = nullptr;
  rf::Object* rectUI = nullptr;
  bool bEnd = false;
  bool bWin = false;
  // The battle's enemy queue and its result line, wired by the scene.
  rf::Ref<EnemyManager> enemies;
  rf::Ref<BattleReport> report;

  void OnEndGame(const std::string& s);
  void CreateWin();
  void CreateLose();
  void CreateBuyHero();
  void CreateKdotO();
  void TakeLevel();
  // Stars of the battle just fought, from the battle clock and the player's health ratio.
  int GetStarLevel(MODE mode) const;
  // The star rule itself: 2, one less past the time limit, one more at or above the health
  // threshold.
  static int StarsFor(MODE mode, double seconds, float healthRatio);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  rf::Connection onEndGame_;
  static inline rf::Ref<INFOGAME> instance;
};

}  // namespace game
