#pragma once
// One stat row of the upgrade panel: the level pips, the value, and the gold and gem prices of
// the next level with their buttons. Raising a stat from level L needs player level 2 x L with
// gold, or L with gems.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Character.h"
#include "game/data/Enums.h"

namespace rf {
class Button;
class Label;
}  // namespace rf

namespace game {

class BoxUpgrade;
class UpgradeHeroManager;

class StatHero : public rf::Component {
 public:
  UPGRADE_TYPE UT = UPGRADE_TYPE::None;
  rf::Label* textCoin = nullptr;
  rf::Label* textGem = nullptr;
  rf::Label* textValue = nullptr;
  rf::Button* btnCoin = nullptr;
  rf::Button* btnGem = nullptr;
  std::vector<BoxUpgrade*> listBoxUpgarde;
  float lateValue = 0;
  int priceCoin = 0;
  int priceGem = 0;
  bool bRegister = false;
  // The panel's manager, wired by the panel's template.
  rf::Ref<UpgradeHeroManager> heroManager;

  void SetInfo(const Stat& stat, bool refresh);
  void ClickCoin();
  void ClickGem();
  // The walk-through's versions: no level requirement, no not-enough event.
  void ClickCoinTutorial();
  void ClickGemTutorial();
  void SetButtonsInteractable(bool on);

  // The gem price after the membership discount `rate` (percent); never below 1.
  static int DiscountedGem(int gem, float rate);
  // "Not enough level! \nNeed to level \b" + level (+ " or You can use gem to upgrade").
  static std::string LevelText(int level, bool gold);
  // A float as its shortest text: 10.5 -> "10.5", 100 -> "100".
  static std::string FloatText(float value);

 protected:
  void Start() override;

 private:
  void Upgrade();
};

}  // namespace game
