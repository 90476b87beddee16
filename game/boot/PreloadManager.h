#pragma once
// The loading scene: records the version, picks the first scene of the process (tutorial
// fight, update prompt or menu) and loads scenes in the background behind the loading bar.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Image;
}

namespace game {

class PreloadManager : public rf::Component {
 public:
  // Seconds of real time the loading scene waits before it chooses the next scene.
  static constexpr float kChooseDelay = 0.8f;
  // The bar follows the loader's real progress at most this fast (fills per second of real
  // time), and the next scene comes in once the bar has filled, so the player sees it move.
  static constexpr float kBarSpeed = 2.5f;

  rf::Image* imgFill = nullptr;
  float fMinProcess = 0;
  bool bCheck = false;
  std::string loadProgress = "Loading...";
  std::string lastLoadProgress;

  void LoadLevels(int indexLevel, bool bLoadNow);
  // Lets a held scene activate (the update prompt's answer).
  void LoadLevelNow() { bCheck = true; }

  // Version bookkeeping at start: records "LateVersion" on the first launch and marks the
  // progress reconciliation of `version` once.
  static void RecordVersion(const std::string& version);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ChooseNextScene();
  rf::Routine LoadRoutine(int indexLevel, bool bLoadNow);
};

}  // namespace game
