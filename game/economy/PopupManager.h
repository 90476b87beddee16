/*
 * Declares a process-wide component, created on first use, that subscribes to the event bus in
 * Awake and stays subscribed for its lifetime.
 */
#pragma once
// Turns the bus event NotEnoughCoin into the not-enough pop-up while the menu is open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "game/shell/EventDispatcher.h"

namespace game {

class PopupManager : public rf::Component {
 public:
  static constexpr const char* kObjectName = "Singleton - PopupManager";
  static constexpr const char* pathPrefixNotEnough = "UI/UINotEnoughCoin";

  static PopupManager* Instance();
  static bool HasInstance() { return static_cast<bool>(instance); }
  static void ResetStatics() { instance.Reset(); }

  // The text needs at least three parts joined by underscores; with fewer, nothing is shown.
  void NotEnoughCoin(const EventParam& str);
  rf::Object* CreateNotEnough();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  rf::Connection onNotEnoughCoin_;
  static inline rf::Ref<PopupManager> instance;
};

// A process reset only clears the reference; it does not destroy the object itself.
inline const rf::ProcessReset resetPopupManager{&PopupManager::ResetStatics};

}  // namespace game
