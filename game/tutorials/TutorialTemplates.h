#pragma once
// The first fight's templates, drawn with code: "Tutorial/UITutorial" (the overlay's pages),
// "Tutorial/panelTutorial" (the hint beside the stick), "Tutorial/MyTarget" (the flag in the
// arena) and "Tutorial/HUDMytarget" (the arrow on the HUD that points at it).
#include "engine/core/Math.h"

namespace rf {
class Object;
}

namespace game {

class TutorialTemplates {
 public:
  static constexpr const char* kUITutorial = "Tutorial/UITutorial";
  static constexpr const char* kPanelTutorial = "Tutorial/panelTutorial";
  static constexpr const char* kMyTarget = "Tutorial/MyTarget";
  static constexpr const char* kHUDMytarget = "Tutorial/HUDMytarget";

  // Registers the four; again is harmless.
  static void Register();
  // A pointing hand under `parent`: its fingertip at the object's origin, pointing along
  // local +y before `degrees` turns it; it nudges toward what it points at.
  static rf::Object* AddHand(rf::Object* parent, const char* name, float degrees);
};

// For the game's list of registrations; the pieces that use these templates also register
// them on first use, so a scene works without it.
void RegisterTutorialTemplates();

}  // namespace game
