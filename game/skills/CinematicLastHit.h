#pragma once
// The killing blow on the last enemy of a campaign fight, on the player's fighter: slow motion
// stops, the camera widens and, on the next frame, the target's body collapses and the battle
// is won. The same component carries the hero's finishing action with its two overlays (the
// finishing button "UI/UILastHit" and the banner "UI/UIFinishHim"); the battle offers it only
// when `offerSeconds` is above 0. The player's remaining health fraction for the stars is the
// sequence's `rateHealth`.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighter/FinishingSequence.h"

namespace rf {
class Object;
}

namespace game {

class UILastHit;

// What the finishing action does.
enum class TYPE_LAST_HIT { None = 0, Rotate = 1, SkillA = 2 };

class CinematicLastHit : public FinishingSequence {
 public:
  // Seconds of real time from the skill blow's body break to the win, then to the win effect.
  static constexpr float kWinDelay = 0.5f;
  static constexpr float kWinEffectStep = 1.0f;
  static constexpr float kWinEffectDelay = 2.0f;
  static constexpr const char* kTutorialPanelPath = "Tutorial/panelTutorial";

  // The last one created; may be null.
  static CinematicLastHit* Instance() { return dynamic_cast<CinematicLastHit*>(Current()); }
  // Replaces the hero's finishing move (the skill motion or the spinning charge) when set;
  // returns false when it does not handle that type. Unset, the skill catalogue starts it.
  static inline std::function<bool(CinematicLastHit&, TYPE_LAST_HIT)> startFinishingMove;
  // Opens the skill tutorial over this sequence's finishing offer (the tutorials' TutorialPow)
  // on `hud`, with the offer's blocking panel `block`; true when it opened. RegisterFighters
  // (game/boot) installs it: wiring, the same in every run.
  static inline std::function<bool(CinematicLastHit& cinematic, rf::Object* hud, rf::Object* block)>
      openSkillTutorial;

  TYPE_LAST_HIT Type = TYPE_LAST_HIT::Rotate;
  std::string path = "UI/UILastHit";
  std::string pathFinishHim = "UI/UIFinishHim";
  rf::Ref<rf::Object> HUD;  // parent of the overlays: the scene's "HUD"
  rf::Ref<UILastHit> uiLastHit;
  bool bCooldowned = true;  // no last-hit wait is running
  float durationCd = 0;     // seconds of real time left in the wait
  bool isLeft = false;      // the target stands left of the player
  bool bTutorial = false;   // the skill tutorial is still due ("bPowCompleted" is 0)
  rf::Ref<rf::Object> target;
  std::function<void(bool)> callBackFinishHim;
  // How long the finishing button is offered after the last blow (real seconds); 0: never, the
  // enemy collapses on the next frame. A campaign fight sets ConfigBase::durationWaitLastHit.
  float offerSeconds = 0;

  // An enemy took the killing blow and was the last one: `t` is its torso, ID its hero number.
  void LastHit(rf::Object* t, int ID) override;
  // The finishing action is over; the player's controls move again.
  void EndLastHit();
  // The skill blow landed: the target's body breaks apart downwards and the win follows.
  void BreakBody();
  // The finishing button was pressed.
  void ActionLastHit();
  // The finishing button overlay; in the tutorial also its tutorial panel, which it returns.
  rf::Object* CreateUILateHit();
  // The banner for the target with hero number ID.
  rf::Object* CreateFinishHim(int ID);
  // The player closed the skill tutorial: the wait runs again and slow motion holds.
  void StartTutorialPow();

  // The banner's sound for a draw r in 1..10 and the target's sex.
  static const char* FinishHimSound(int r, bool female);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  rf::Routine WinSequence();
};

}  // namespace game
