#pragma once
// The skill tutorial: the first time the finishing action is offered, the fight pauses under a
// two-page overlay ("Tutorial/UITutorialPow") that explains the finishing button; its last
// page hands over to the finishing action. The tutorial counts as done ("bPowCompleted") when
// this component goes with its battle.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class CinematicLastHit;

class TutorialPow : public rf::Component {
 public:
  static constexpr const char* kOverlayPath = "Tutorial/UITutorialPow";

  rf::Object* panelBlock = nullptr;
  rf::Object* UI = nullptr;

  // A tutorial object in `hud`'s scene, initialised with `block`, over `cinematic`'s offer.
  static TutorialPow* Create(rf::Object* hud, rf::Object* block, CinematicLastHit& cinematic);
  // Hides the blocking panel and keeps it; places the overlay under `hud`, hidden.
  void Init(rf::Object* hud, rf::Object* block);
  static void RegisterTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnEvent(const std::string& text);
  rf::Connection listener_;
};

// The overlay's two pages.
class UITutorialPow : public rf::Component {
 public:
  rf::Object* pages[2] = {nullptr, nullptr};
  // The finishing sequence whose offer waits under the pages, wired by TutorialPow.
  rf::Ref<CinematicLastHit> cinematic;
  void Next();
  void End();
};

}  // namespace game
