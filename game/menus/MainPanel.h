#pragma once
// The menu's main panel: the home, settings and shop pages side by side (one on screen, the
// bottom bar switches), the level selection over them and the hero upgrade panel. Scene-wide:
// `instance` is set when it starts and cleared when it goes. At its start it resumes what the
// previous scene asked for: the level selection after a won battle's NEXT, the upgrade panel
// after a lost battle's UPGRADE.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "game/menus/MenuLinks.h"

namespace rf {
class Button;
class Object;
}  // namespace rf

namespace game {

class ChampionsSelect;
class SelectLevelManager;
class TweenControl;

// One button of the bottom bar: pressed look while its page shows.
class BtnMainMenu : public rf::Component {
 public:
  rf::Object* ImgPressed = nullptr;
  rf::Button* thisBtn = nullptr;
  void SetClickbtn(bool isClick);
};

class MainPanel : public rf::Component {
 public:
  static inline rf::Ref<MainPanel> instance;
  // One page width in canvas units: wider than any landscape screen shows.
  static constexpr float kPageWidth = 2184;
  static constexpr float kShopDelay = 1.0f;  // seconds of real time
  MenuLinks links;                           // wired by the menu scene

  SelectLevelManager* PanelSelectLevel = nullptr;
  rf::Object* UiBottom = nullptr;
  BtnMainMenu* btnHome = nullptr;
  BtnMainMenu* btnShop = nullptr;
  BtnMainMenu* btnSetting = nullptr;
  TweenControl* home = nullptr;
  TweenControl* setting = nullptr;
  TweenControl* shop = nullptr;

  void OnClickHome();
  void OnClickSetting();
  void OnClickShop();
  void OnClickUpgradeHero();
  void HidePanelUpgrade();
  void ShowSelectLevel();
  void HideSelectLevel();
  bool SelectLevelShown() const;
  // Which page is on screen: 0 home, 1 settings, 2 shop.
  int CurrentPage() const { return page_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void MovePages(float homeX, float settingX, float shopX, BtnMainMenu* pressed, int page);
  int page_ = 0;
  rf::Connection showBottomBar_;  // EconomyLinks::showBottomBar while the menu is up
};

inline const rf::ProcessReset resetMainPanel{[] { MainPanel::instance.Reset(); }};

}  // namespace game
