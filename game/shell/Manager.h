#pragma once
// The one global manager of the process: scene changes (through the loading scene or
// directly), the waiting overlay, the three reward toasts and the not-enough-stamina pop-up.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/shell/SceneName.h"

namespace game {

class UIToast;

class Manager : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "Manager/Manager";
  static constexpr const char* kObjectName = "Singleton - Manager";

  // The process's manager, created from its template on first use; never null (without the
  // template, after an error line, a manager without overlay and toasts).
  static Manager* Instance();
  static bool HasInstance();
  // Hides the waiting overlay after a wait; makes no manager: without one there is no overlay.
  static void HideWaitingOverlay();

  rf::Object* tWaiting = nullptr;
  std::string loadProgress = "Loading...";
  std::string lastLoadProgress;
  bool AcceptLoadScene = false;
  UIToast* uIToast = nullptr;

  // With Preload: remember the scene and go through the loading scene; else load it directly.
  void LoadScene(SceneName sceneName, bool Preload);
  // Loads in the background and activates only once AcceptLoadScene is set.
  void LoadSceneBefore(int indexLevel);
  void LoadVideoReward();
  void HideVideoReward();
  void HideWaiting();
  // Shows nothing: waits are short and the overlay would only flicker.
  void ShowWaiting() {}
  void NotEnoughStamina(const std::string& text);
  void ShowToast_TypeReward(TypeReward type, const std::string& text, bool bplus);

  // Forgets the instance (tests; the object itself goes with its scene).
  static void ResetStatics();

  // What the manager starts or opens that lives above the shell. The composition root installs
  // both when it registers the game; they are wiring, the same in every run, not state.
  struct Hooks {
    // Process-wide listeners that come up with the manager (the not-enough-gold pop-up).
    std::function<void()> startListeners;
    // Opens the not-enough-stamina pop-up under `parent` with its text.
    std::function<void(rf::Object& parent, const std::string& text)> openNotEnoughStamina;
  };
  static inline Hooks hooks;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  rf::Routine DirectLoad(int buildIndex);
  rf::Routine HeldLoad(int buildIndex);

  static inline rf::Ref<Manager> instance;
};

inline const rf::ProcessReset resetManager{&Manager::ResetStatics};

// The template "Manager/Manager": the manager, its waiting overlay and its toasts.
void RegisterManagerTemplate();

}  // namespace game
