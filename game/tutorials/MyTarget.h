#pragma once
// The target marker of the first fight's walk lesson: once the player's fighter comes within
// reach of it, the tutorial is told (once) and the marker goes away. Its HUD arrow points at it
// from the canvas meanwhile.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class TutorialManager;
class UIMyTarget;

class MyTarget : public rf::Component {
 public:
  static constexpr const char* kArrowPath = "Tutorial/HUDMytarget";
  // World units from the fighter's root; exactly this far counts as reached.
  static constexpr float kReach = 4;

  rf::Ref<rf::Object> player;
  rf::Ref<UIMyTarget> uiMytarget;
  bool bWarmUp = true;  // until the player's fighter is found
  bool bDone = false;
  // The first fight's tutorial, wired by the overlay that places the marker.
  rf::Ref<TutorialManager> manager;

  rf::Object* ArrowRoot() const { return arrowRoot_.Get(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  rf::Ref<rf::Object> arrowRoot_;
};

}  // namespace game
