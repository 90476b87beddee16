#pragma once
// The walk-throughs of the menus after the first fight, each recorded once: the campaign
// pointer (the first menu visit points at CAMPAIGN), the level walk (pick a level, then
// fight) and the star explanation on the first win after it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

// What the campaign pointer needs of the home page, handed over by the menu: the campaign
// button (the page is its parent), the page's way to lift that button above the pointer's dim,
// and its way to put the page's buttons back when the pointer goes. Without a button the
// pointer only records that it was shown.
struct CampaignButtonSpot {
  rf::Object* button = nullptr;
  std::function<void()> lift;
  std::function<void()> release;
};

// The campaign pointer: a dim over the home page with the campaign button lit above it.
class TutorialFight : public rf::Component {
 public:
  static constexpr const char* kObjectName = "TutorialFight";
  static inline rf::Ref<TutorialFight> instance;

  // Starts the pointer over the menu under `menuRoot` (once: a running one is kept).
  static void Create(rf::Object* menuRoot, CampaignButtonSpot spot);
  // The campaign panel opened: the pointer has done its work.
  static void OnCampaignOpened();
  void OnSkip();

  rf::Object* overlay = nullptr;
  CampaignButtonSpot spot;

 protected:
  void Start() override;
  void OnDestroy() override;
};

// The level walk over the level selection: page 0 points at the level to pick, page 1 (once a
// level is chosen) at the fight button.
class TutorialLevel : public rf::Component {
 public:
  static constexpr const char* kObjectName = "TutorialLevel";
  static inline rf::Ref<TutorialLevel> instance;

  static void Create(rf::Object* panel);
  // A level was picked: page 1, and the star explanation becomes due.
  static void ClickSelectLevel();
  void OnSkip();

  rf::Object* steps[2] = {nullptr, nullptr};

 protected:
  void OnDestroy() override;
};

// The star explanation over the first win after the level walk: three pages, then the win
// panel's buttons are free again.
class UITutorialStar : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "Tutorial/UITutorialStar";
  // What the win panel does when the explanation ends (unblock its buttons).
  static inline std::function<void()> EndTutorial;

  rf::Object* rects[3] = {nullptr, nullptr, nullptr};
  int count = 0;

  void Click();
  static void RegisterTemplate();

 protected:
  void OnDestroy() override;

 private:
  void End();
  bool ended_ = false;
};

// The upgrade walk, the first time the upgrade panel opens after the star explanation: three
// pages, the first two each followed by one upgrade of the shown stat (gold, then gems) when
// the wallet covers it.
class UITutorialUpgrade : public rf::Component {
 public:
  static constexpr const char* kObjectName = "UITutorialUpgrade";
  // Places the walk over the upgrade panel `panel` when it is due; once per installation. The
  // panel's owner hands over its two demonstration steps (a gold and a gem upgrade).
  static void PlaceIfDue(rf::Object* panel, std::function<void()> clickGold, std::function<void()> clickGem);

  rf::Object* rects[3] = {nullptr, nullptr, nullptr};
  int count = 0;
  std::function<void()> ClickGold;
  std::function<void()> ClickGem;

  void Click();

 private:
  void End();
};

// The hint over a lost battle's UPGRADE button: shown on the first loss after the star
// explanation, once per installation.
struct TutorialLoseUpgrade {
  static constexpr const char* kOnceKey = "TutorialLoseUpgrade";
  static void PlaceIfDue(rf::Object* content, rf::Vec2 upgradeButton);
};

}  // namespace game
