#pragma once
// What a fight shows when fighters strike and fall, behind three small interfaces the fighter's
// parts call: the effects (numbers, blood, smoke), the camera (punch, framing) and the HUD's
// item icons. The battle scene and the practice arena build the components that implement them
// (EffectManager, CameraControl, UIItem), which install themselves when they wake, so the
// fighter never includes the battle. In a bare arena none is installed and nothing is shown.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"

namespace rf {
class Object;
}

namespace game {

// The installed implementation of one interface. The first to install wins (like a scene's
// Instance()); it stays until its connection goes or its component is destroyed. The fighter's
// other services of the scene (WeaponSupply, RevivalOffer) are installed the same way; a fight
// scene checks that they are there (FightServicesCheck).
template <class Interface>
class FightService {
 public:
  static Interface* Current() { return owner_.Get() ? current_ : nullptr; }
  [[nodiscard]] static rf::Connection Install(Interface& service, rf::Component& owner) {
    if (Current()) return {};
    current_ = &service;
    owner_.Reset(&owner);
    Interface* installed = &service;
    return rf::Connection([installed] {
      if (current_ != installed) return;
      current_ = nullptr;
      owner_.Reset();
    });
  }

 protected:
  ~FightService() = default;

 private:
  static inline Interface* current_ = nullptr;
  static inline rf::Ref<rf::Component> owner_;
};

class FightEffects : public FightService<FightEffects> {
 public:
  // The damage number over `pos`: "Miss" for 0. onPlayer: the damaged fighter is the player's.
  virtual void TextDame(rf::Vec2 pos, float dame, bool onPlayer, bool critical) = 0;
  virtual void PlayBloodA(rf::Vec2 pos) = 0;
  virtual void PlaySmoke(rf::Vec2 pos) = 0;
  // Two weapons striking each other.
  virtual void PlaySmokeWeapon(rf::Vec2 pos) = 0;
  // A splash at `pos` and a spurt attached to `part` (a part torn off, a killing blow).
  virtual void GetBloodBreak(rf::Object* part, rf::Vec2 pos) = 0;
  // The victory effect at the end of the last-hit sequence.
  virtual rf::Object* CreateEffectWin() = 0;

 protected:
  ~FightEffects() = default;
};

class FightCamera : public FightService<FightCamera> {
 public:
  // The punch of a damaging blow; with bOut the camera zooms out again afterwards.
  virtual void ZoomIn(bool bOut) = 0;
  // The camera frames this torso, or stops framing it.
  virtual void AddTarget(rf::Object* torso) = 0;
  virtual void ClearTarget(rf::Object* torso) = 0;
  // The last-hit sequence: the camera closes on the beaten enemy, then on the player, and
  // zooms out again.
  virtual void LastHitTarget(rf::Object* torso) = 0;
  virtual void FocusPlayer(rf::Object* torso) = 0;
  virtual void ZoomOut() = 0;
  // A finishing skill's impact shakes the view.
  virtual void ShakeCamera() = 0;

 protected:
  ~FightCamera() = default;
};

class FightHud : public FightService<FightHud> {
 public:
  // A power the fighter brought into the battle shows its icon.
  virtual void Active(UPGRADE_TYPE type) = 0;

 protected:
  ~FightHud() = default;
};

}  // namespace game
