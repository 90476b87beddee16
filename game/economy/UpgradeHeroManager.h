#pragma once
// The upgrade panel's hero: which one is shown, its definition and presentation, its owner
// state, the cost table, and the panel's shared parts (floating texts, lock overlay, report,
// unlock and try buttons). Scene-wide: the first one created is the instance.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "game/data/Character.h"
#include "game/data/Enums.h"
#include "game/data/GoldGemUpgradeData.h"
#include "game/economy/CharacterUI.h"

namespace rf {
class Button;
class Label;
class Object;
}  // namespace rf

namespace game {

class EffectUpgrade;
class HeroFigure;
class LockPanel;
class RewardIcon;
class TabUpgrade;
class UIUpgradeReport;

class UpgradeHeroManager : public rf::Component {
 public:
  static UpgradeHeroManager* Instance() { return instance.Get(); }
  static void ResetStatics() { instance.Reset(); }

  int idCharacter = 0;
  int numberCharacter = 10;
  Character character;
  CharacterUI characterUI;
  GoldGemUpgradeData listGG;
  int maxLevelFuntion = 15;
  bool currentHeroUnlocked = false;
  TabUpgrade* tabUpgrade = nullptr;
  EffectUpgrade* effect = nullptr;
  LockPanel* lockPanel = nullptr;
  rf::Object* rectLockHero = nullptr;
  UIUpgradeReport* uiUpgradeReport = nullptr;
  HeroFigure* skeletonGraphicUpgrade = nullptr;
  rf::Label* starsCharacter = nullptr;
  rf::Label* starsCharacter1 = nullptr;
  rf::Button* btnUnlock = nullptr;
  rf::Button* btnTry = nullptr;
  rf::Label* txtPrice = nullptr;
  RewardIcon* priceType = nullptr;
  rf::Label* TxtReady = nullptr;
  rf::Object* BuyNormal = nullptr;
  rf::Object* BuyLock = nullptr;
  rf::Object* popupParent = nullptr;  // where the unlock pop-ups go
  bool bTutorial = false;

  int GetCurrentUpgradeLevel(UPGRADE_TYPE UT) const;
  // One level up, at most to maxLevelFuntion.
  void UpgradeLevel(UPGRADE_TYPE UT);
  // The price from `currentLevel` to the next; nullptr when the table has none (top level).
  const GoldGemUpgrade* GG(int currentLevel) const;
  // The hero chosen in the menu ("CurrentCharacterID"); C1 while none is chosen.
  void SetID();
  void GetData();
  void Next();
  void Prev();
  void PlayEffect(const std::string& text, UPGRADE_TYPE UT);
  void SendReport(const std::string& title, const std::string& sub);
  void PlayAnimUpgrade();
  void CheckLock(rf::Object* parent);
  // The unlock button: the unlock request for the shown hero.
  void ClickUnlock();
  void ClickTry();

  // "ATK", "DEF", "HP", "SPD" for 1 ... 4, "" otherwise.
  static std::string StatLabel(UPGRADE_TYPE UT);
  // "★★★½" for 3.5.
  static std::string StarsText(float star);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Switch();
  void ShowUnlockState();
  CharacterID Id() const { return static_cast<CharacterID>(idCharacter + 1); }

  static inline rf::Ref<UpgradeHeroManager> instance;
};

inline const rf::ProcessReset resetUpgradeHeroManager{&UpgradeHeroManager::ResetStatics};

}  // namespace game
