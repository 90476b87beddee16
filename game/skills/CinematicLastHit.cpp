/*
 * Runs the end of a fight from the last blow to the win event. LastHit starts a real-time wait
 * that Update counts down; if it runs out, the target collapses normally and the win is posted at
 * once. Pressing the button instead stops the wait and starts the finishing move, whose BreakBody
 * call leads to WinSequence. bCooldowned gates the countdown, and bPowing marks a finishing move
 * in progress.
 */
#include "game/skills/CinematicLastHit.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/data/CharacterSex.h"
#include "game/data/ConfigBase.h"
#include "game/data/TutorialData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/FightServices.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/RgContainer.h"
#include "game/shell/AudioManager.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/RequireService.h"
#include "game/skills/SkillCatalogue.h"
#include "game/skills/UIFinishHim.h"
#include "game/skills/UILastHit.h"

namespace game {
namespace {

void PostSlowMotion(const char* text) { EventDispatcher::Post(EventID::SlowMotion, EventParam(text)); }

bool OpenSkillTutorial(CinematicLastHit& cinematic, rf::Object* hud, rf::Object* block) {
  auto& open = CinematicLastHit::openSkillTutorial;
  // The hook is called only after RequireService accepts it, since calling an empty std::function
  // throws.
  return RequireService(open ? &open : nullptr, "CinematicLastHit", "openSkillTutorial") &&
         open(cinematic, hud, block);
}

}  // namespace

void CinematicLastHit::Awake() {
  FinishingSequence::Awake();
  UILastHit::RegisterTemplate();
  UIFinishHim::RegisterTemplate();
}

void CinematicLastHit::Start() {
  // Holds Update idle until LastHit opens a wait.
  bCooldowned = true;
  bTutorial = !TutorialData::bPowCompleted();
  if (!HUD) {
    if (rf::Scene* scene = Owner()->GetScene()) HUD.Reset(scene->FindObject("HUD"));
  }
  // A campaign fight offers the hero's finishing skill after the last blow.
  LogicEnemy* logic = LogicEnemy::Instance();
  // In other modes offerSeconds is not raised here, so at its default of 0 LastHit shows no
  // overlays and the wait ends on the next Update.
  if (logic && logic->ModeGame_ == ModeGame::Single && !BadLogic::bSurvival) {
    offerSeconds = ConfigBase::durationWaitLastHit;
    Type = TYPE_LAST_HIT::SkillA;
    SkillCatalogue::Prepare(*this);
  }
}

const char* CinematicLastHit::FinishHimSound(int r, bool female) {
  // Draws 6 to 10 give the "Kill" line and 1 to 5 the "Finish" line, an even split.
  if (r > 5) return female ? "Kill_Her" : "Kill_Him";
  return female ? "Finish_Her" : "Finish_Him";
}

// Sets up the wait before building the overlays, because the tutorial branch must be able to
// suspend it again.
void CinematicLastHit::LastHit(rf::Object* t, int ID) {
  target.Reset(t);
  durationCd = offerSeconds;
  bCooldowned = false;
  PostSlowMotion("F");
  if (FightCamera* camera = FightCamera::Current()) camera->ZoomOut();
  if (offerSeconds > 0) {
    rf::Object* tutorialPanel = CreateUILateHit();
    if (UILastHit* overlay = uiLastHit.Get()) {
      overlay->SetUp([this] { ActionLastHit(); });
      overlay->ShowButton();
    }
    CreateFinishHim(ID);
    if (bTutorial && OpenSkillTutorial(*this, HUD.Get(), tutorialPanel)) {
      // The fight waits under the tutorial; its last page starts the wait (StartTutorialPow).
      bCooldowned = true;
      BadLogic::PAUSE(PauseHolder::Lesson);
      EventDispatcher::Post(EventID::TutorialPow, EventParam("Show"));
    }
  }
}

void CinematicLastHit::Update() {
  if (bCooldowned) return;
  durationCd -= rf::Time::UnscaledDeltaTime();
  if (UILastHit* overlay = uiLastHit.Get(); overlay && offerSeconds > 0) {
    // The overlay gets the fraction left: 1.5 s of a 3 s offer gives 0.5. The offerSeconds test
    // above also prevents a division by zero.
    overlay->Cooldown(durationCd > 0 ? durationCd / offerSeconds : 0);
  }
  if (durationCd > 0) return;
  // Closing the gate first makes the timeout run once per LastHit.
  bCooldowned = true;
  if (UILastHit* overlay = uiLastHit.Get()) overlay->HideButtonLastHit();
  PostSlowMotion("F");
  if (rf::Object* t = target.Get()) {
    if (auto* container = t->GetComponentInParent<RgContainer>()) container->DealthNormal();
  }
  // During a finishing move the win is left to WinSequence, which posts it after the body breaks.
  if (!bPowing) EventDispatcher::Post(EventID::OnEndGame, EventParam("W"));
}

void CinematicLastHit::ActionLastHit() {
  EventDispatcher::Post(EventID::BreakWeapon);
  if (bTutorial) EventDispatcher::Post(EventID::TutorialPow, EventParam("Hide"));
  if (FightCamera* camera = FightCamera::Current()) camera->LastHitTarget(target.Get());
  // Stops the countdown, so the timeout cannot collapse the target while the move is running.
  bCooldowned = true;
  bPowing = true;
  PostSlowMotion("F");
  if (auto* control = Owner()->GetComponent<PlayerControl>()) control->Freeze();
  // The skills run the hero's move and call BreakBody when it lands. Without one (type None,
  // or no move for this hero) the blow lands at once, so the fight still ends.
  bool started =
      Type != TYPE_LAST_HIT::None && (startFinishingMove ? startFinishingMove(*this, Type)
                                                         : SkillCatalogue::StartFinishingMove(*this, Type));
  if (!started) BreakBody();
  if (callBackFinishHim) callBackFinishHim(true);
}

// Both the landed skill and the fallback in ActionLastHit end here. The win sequence starts even
// when the target is gone, so the fight can still finish.
void CinematicLastHit::BreakBody() {
  if (rf::Object* t = target.Get()) {
    if (auto* container = t->GetComponentInParent<RgContainer>()) container->BreakBody({0, -1});
  }
  if (FightCamera* camera = FightCamera::Current()) camera->ZoomIn(false);
  StartRoutine(WinSequence());
}

// Real-time waits keep this pace under slow motion: the win is posted at 0.5 s, and the camera
// focus and effect follow at 3.5 s.
rf::Routine CinematicLastHit::WinSequence() {
  co_await rf::WaitForSecondsRealtime{kWinDelay};
  EventDispatcher::Post(EventID::OnEndGame, EventParam("W"));
  co_await rf::WaitForSecondsRealtime{kWinEffectStep};
  co_await rf::WaitForSecondsRealtime{kWinEffectDelay};
  if (FightCamera* camera = FightCamera::Current()) {
    auto* ragdoll = Owner()->GetComponent<RagdollControl>();
    camera->FocusPlayer(ragdoll && ragdoll->tBodyT ? ragdoll->tBodyT : Owner());
  }
  if (FightEffects* effects = FightEffects::Current()) effects->CreateEffectWin();
}

void CinematicLastHit::EndLastHit() {
  bPowing = false;
  // Undoes the Freeze from ActionLastHit.
  if (auto* control = Owner()->GetComponent<PlayerControl>()) control->UnFreeze();
}

// A null result can mean no overlay, no tutorial due or no panel template; uiLastHit is set
// whenever the overlay was created.
rf::Object* CinematicLastHit::CreateUILateHit() {
  rf::Object* overlay = rf::Templates::Instantiate(path, HUD.Get());
  if (!overlay) return nullptr;
  uiLastHit.Reset(overlay->GetComponent<UILastHit>());
  if (!bTutorial) return nullptr;
  return rf::Templates::Exists(kTutorialPanelPath) ? rf::Templates::Instantiate(kTutorialPanelPath, overlay)
                                                   : nullptr;
}

rf::Object* CinematicLastHit::CreateFinishHim(int ID) {
  rf::Object* banner = rf::Templates::Instantiate(pathFinishHim, HUD.Get());
  bool female = CharacterSex::Shared().Sex(ID);
  int r = rf::Random::RangeInt(1, 11);
  // The voice line plays even if the banner could not be created.
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(FinishHimSound(r, female));
  if (!banner) return nullptr;
  if (auto* finish = banner->GetComponent<UIFinishHim>())
    callBackFinishHim = finish->SetUp(female, bTutorial);
  return banner;
}

// Releases the same pause holder LastHit took. durationCd was untouched meanwhile, so the player
// gets the full offer.
void CinematicLastHit::StartTutorialPow() {
  BadLogic::UNPAUSE(PauseHolder::Lesson);
  bCooldowned = false;
  if (callBackFinishHim) callBackFinishHim(false);
  PostSlowMotion("T");
}

}  // namespace game
