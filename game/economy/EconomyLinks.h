#pragma once
// Where the wallet, stamina and hero screens reach screens of the menu, the pre-battle panel
// and the hero selection. Those screens connect their operation here when they start and keep
// the connection as a member, so it goes with them; an operation no screen has connected is
// skipped. The menu bar, for one, installs the shop page:
//   openShop_ = EconomyLinks::openShop.Connect([this](ShopPage page) { ... });

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace game {

// The page of the shop a request is about (the shop may show both at once).
enum class ShopPage { Gold, Stamina };

struct EconomyLinks {
  // The main panel's shop page (MainPanel.OnClickShop).
  static inline rf::Signal<ShopPage> openShop;
  // The main panel's bottom bar made visible.
  static inline rf::Signal<> showBottomBar;
  // The pre-battle panel: hide it (HideUIBeforePlay) and refresh its stamina (UpdateStamina).
  static inline rf::Signal<> hideBeforePlay;
  static inline rf::Signal<> updateBeforePlayStamina;
  // The hero cards: show them again (Show), jump to a hero (FollowPage), offer a trial battle
  // with a hero (the carousel's try operation). Heroes by index 0 ... 16.
  static inline rf::Signal<> showCardSelect;
  static inline rf::Signal<int> followCardPage;
  static inline rf::Signal<int> tryHero;

  // The menu's main panel while it is up: the not-enough-gold pop-up shows only then. The
  // panel sets it when it starts; it reads as empty once the panel is gone.
  static inline rf::Ref<rf::Component> mainPanel;
  static bool MenuOpen() { return static_cast<bool>(mainPanel); }

  // Cross-scene flag: the menu opens the shop when it starts (set by the not-enough-stamina
  // pop-up outside the menu).
  static inline bool backToBuyStamina = false;

  static void Reset() {
    openShop.RemoveAllListeners();
    showBottomBar.RemoveAllListeners();
    hideBeforePlay.RemoveAllListeners();
    updateBeforePlayStamina.RemoveAllListeners();
    showCardSelect.RemoveAllListeners();
    followCardPage.RemoveAllListeners();
    tryHero.RemoveAllListeners();
    mainPanel.Reset();
    backToBuyStamina = false;
  }

  // Whether a screen has connected the operation (a button that needs it shows only then).
  template <class... Args>
  static bool Installed(const rf::Signal<Args...>& operation) {
    return operation.ListenerCount() > 0;
  }
};

inline const rf::ProcessReset resetEconomyLinks{&EconomyLinks::Reset};

}  // namespace game
