#pragma once
// The survival result ("UI/UISurvivalWin"): the run's time against the best, the gold (with
// the last run's gold again after a skip), the gems, the experience and the membership bonus;
// it pays them when it opens. Back, retry (the entry screen again) or upgrade, each after an
// interstitial.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Label;
}

namespace game {

class AnimatorPopUpScript;

struct SurvivalPayout {
  int gold = 0;      // the run's gold plus the stored late-turn gold
  int bonus = 0;     // the membership's extra gold
  int gemSkip = -1;  // the next skip's price, or -1 when it stays
  int coinLateTurn = 0;
};

class SurvivalManager;

class UISurvivalWin : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UISurvivalWin";

  rf::Label* textTime = nullptr;
  rf::Label* textHighTime = nullptr;
  rf::Label* textStats = nullptr;  // the turn reached and the kills
  // The cards: gold, gems, experience, membership bonus.
  std::array<rf::Label*, 4> cards{};
  AnimatorPopUpScript* animPop = nullptr;
  bool paid = false;
  rf::Ref<SurvivalManager> survival;  // the run's manager, wired by the listener that opens it

  // The payout of a run that earned `coinReward` with `coinLateTurn` stored, at `rate`.
  static SurvivalPayout Compute(int coinReward, int coinLateTurn, bool passTurn, float rate);

  void Show();
  void ClickBack();
  void ClickRetry();
  void ClickUpgrade();
  static void RegisterTemplate();

 protected:
  void Start() override;

 private:
  void Leave(bool retry, bool upgrade);
  bool leaving_ = false;
};

}  // namespace game
