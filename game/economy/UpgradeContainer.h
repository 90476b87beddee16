#pragma once
// The two pages of the upgrade panel. Next and previous slide the shown page out and the other
// in, and move the panel to the next or previous hero.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TabUpgrade;
class UpgradeHeroManager;

class UpgradeContainer : public rf::Component {
 public:
  std::array<TabUpgrade*, 2> tabs{};
  int current = 0;
  // The panel's manager, wired by the panel's template.
  rf::Ref<UpgradeHeroManager> heroManager;

  void Next();
  void Prev();
  TabUpgrade* Current() const { return tabs[static_cast<size_t>(current)]; }

 protected:
  void Start() override;

 private:
  void Switch(bool next);
};

}  // namespace game
