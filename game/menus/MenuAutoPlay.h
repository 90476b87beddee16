#pragma once
// The autoplay bot in the menus (--autoplay): plays them as a new player would, tapping
// through the real input path (a tap queued at a reachable button's centre). It registers a
// name, follows the campaign pointer, picks the furthest open level through the level
// selection and the pre-battle panel, closes what pops up, spends its gold on upgrades of its
// hero when it can afford one, and pages the carousel to a stronger owned hero when it has one.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace rf {
class Button;
}

namespace game {

class MenuAutoPlay : public rf::Component {
 public:
  static constexpr float kReadSeconds = 0.8f;  // real seconds between two taps
  static constexpr const char* kName = "RagBot";
  // Seconds the home page stays quiet before the campaign: the reward panels go first.
  static constexpr float kRewardsFirstSeconds = 2.5f;

  // The hero index the bot wants to fight with: the strongest owned one.
  static int WantedHero();
  // The cheapest upgrade of `hero` in gold, or -1 at the top of every stat.
  static int CheapestUpgrade(int hero);

 protected:
  void Update() override;

 private:
  bool Decide();
  bool Tap(const std::string& name);
  bool Reachable(const std::string& name) const;
  bool WantsHome() const;
  // A panel scene (rewards, survival lobby) lies over the menu.
  static bool PanelOpen();
  // The buttons a tap would reach, looked at once per decision.
  std::vector<rf::Button*> onScreen_;
  double lastTap_ = -10;
  double lastLook_ = -10;
  double lastPanel_ = -10;
  double seenMenuSince_ = -1;
  int typing_ = 0;  // frames of the name entry still to go
  bool homeDone_ = false;
  bool upgraded_ = false;
};

}  // namespace game
