#pragma once
// Where the wallet, stamina and hero screens reach screens of the menu, the pre-battle panel
// and the hero selection. Those screens install their operation here when they start and
// clear it when they go; an operation that is not installed is skipped. The menu scene's
// shop page, for one, installs `openShop`.
#include <functional>

#include "engine/core/ProcessReset.h"

namespace game {

// The page of the shop a request is about (the shop may show both at once).
enum class ShopPage { Gold, Stamina };

struct EconomyLinks {
  // The main panel's shop page (MainPanel.OnClickShop).
  static inline std::function<void(ShopPage)> openShop;
  // The main panel's bottom bar made visible.
  static inline std::function<void()> showBottomBar;
  // The pre-battle panel: hide it (HideUIBeforePlay) and refresh its stamina (UpdateStamina).
  static inline std::function<void()> hideBeforePlay;
  static inline std::function<void()> updateBeforePlayStamina;
  // The hero cards: show them again (Show), jump to a hero (FollowPage), offer a trial battle
  // with a hero (the carousel's try operation). Heroes by index 0 ... 16.
  static inline std::function<void()> showCardSelect;
  static inline std::function<void(int)> followCardPage;
  static inline std::function<void(int)> tryHero;

  // Cross-scene flag: the menu opens the shop when it starts (set by the not-enough-stamina
  // pop-up outside the menu).
  static inline bool backToBuyStamina = false;

  static void Reset() {
    openShop = nullptr;
    showBottomBar = nullptr;
    hideBeforePlay = nullptr;
    updateBeforePlayStamina = nullptr;
    showCardSelect = nullptr;
    followCardPage = nullptr;
    tryHero = nullptr;
    backToBuyStamina = false;
  }

  static void Call(const std::function<void()>& operation) {
    if (operation) operation();
  }
};

inline const rf::ProcessReset resetEconomyLinks{&EconomyLinks::Reset};

}  // namespace game
