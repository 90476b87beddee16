#pragma once
// One of the two sliding pages of the upgrade panel: the hero's name and the four stat rows.
// The container slides the pages between three places: 0 (where the next page comes from),
// 1 (on screen) and 2 (where a page leaves to).
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Label;
}

namespace game {

class Mover;
class StatHero;
class UpgradeHeroManager;

class TabUpgrade : public rf::Component {
 public:
  static constexpr float kLoadDelay = 0.1f;  // seconds of real time

  rf::Label* txtName = nullptr;
  rf::Label* txtName1 = nullptr;
  std::vector<StatHero*> statHeros;
  std::vector<StatHero*> statHeros1;  // the second set, refreshed only when active
  std::array<rf::Vec2, 3> listPos{};
  float fSpeed = 4000;  // canvas units per second of real time
  // The panel's manager, wired by the panel's template.
  rf::Ref<UpgradeHeroManager> heroManager;

  // Refreshes the page from the shown hero after a short wait.
  void OnShow();
  // Slides in (from place 0 for the next hero, 2 for the previous one).
  void Show(bool next);
  // Slides out (to place 2 for the next hero, 0 for the previous one), then goes inactive.
  void Hide(bool next);
  // The refresh itself.
  void Load();

 protected:
  void Awake() override;

 private:
  Mover* mover_ = nullptr;
};

}  // namespace game
