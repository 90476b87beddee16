/*
 * Tracks how often a defending part was hit and drives its critical feedback. Awake adds the
 * status object, and Start builds a transparent overlay and the fader. For a blow, CRITICAL must
 * run before ShowCRITICAL, because the second reads the Strength that the first raises.
 */
#include "game/fighter/CacheDefence.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/ShapeRenderer.h"
#include "game/fighter/CriticalManager.h"
#include "game/fighter/HandTrigger.h"
#include "game/fighter/PartBody.h"
#include "game/fighter/SpriteContainer.h"
#include "game/fighter/StatusDefence.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Fader.h"
#include "game/shell/TaskUtil.h"

namespace game {

void CacheDefence::Awake() {
  status = Owner()->AddComponent<StatusDefence>();
  auto* part = Owner()->GetComponent<PartBody>();
  if (part && (part->bodyId == BodyID::ArmR || part->bodyId == BodyID::ArmL)) {
    rf::Object* parent = Owner()->Parent();
    // The hand is expected as the second child of the arm's parent; its trigger then shares this
    // arm's status. With any other layout the link is skipped.
    rf::Object* hand = parent && parent->ChildCount() > 1 ? parent->Child(1) : nullptr;
    if (hand) {
      if (auto* trigger = hand->GetComponentInChildren<HandTrigger>(true)) trigger->statusDefence = status;
    }
  }
}

void CacheDefence::Start() {
  rf::Object* sprite = Owner()->ChildCount() > 0 ? Owner()->Child(0) : nullptr;
  if (sprite) {
    rf::Object* overlay = sprite->CreateChild("SprCritical" + Owner()->Name());
    overlay->SetLocalScale({1, 1});
    overlay->SetLocalPosition({});
    overlay->SetLocalRotation(0);
    sprs = overlay->AddComponent<rf::ShapeRenderer>();
    sprs->SetFrameCallsNeeded(false);
    if (auto* main = sprite->GetComponent<rf::ShapeRenderer>()) {
      sprs->shape = main->shape;
      sprs->size = main->size;
      sprs->offset = main->offset;
      sprs->direction = main->direction;
      sprs->sortingLayer = main->sortingLayer;
      // One order above the main sprite, so the overlay is drawn over it.
      sprs->orderInLayer = main->orderInLayer + 1;
      sprs->flipX = main->flipX;
      sprs->flipY = main->flipY;
    }
    sprs->color = colorSp.WithAlpha(0);
    sprs->SetEnabled(false);
  }
  bReplaced = {false, false};
  fader = Owner()->AddComponent<Fader>();
  fader->SetFrameCallsNeeded(false);  // it fades with a routine
  bMax = false;
  StartRoutine(FindSpriteContainer());
}

// Looks again each frame until the container is there, so it may be added after this part starts.
rf::Routine CacheDefence::FindSpriteContainer() {
  while (!sprContainer) {
    sprContainer = Owner()->GetComponent<SpriteContainer>();
    if (!sprContainer) co_await rf::NextFrame{};
  }
}

float CacheDefence::CRITICAL(CriticalType type) {
  Strength = std::min(Strength + 1, kMaxStrength);
  if (status) status->iStrength = Strength;
  // Strength counts from 1 and the ladder from 0: a first head blow reads level 0 and gives 100,
  // the second 110, the third and later ones 120.
  return CriticalManager::Critical(type, Strength - 1);
}

void CacheDefence::ShowCRITICAL() {
  if (Strength < 2) return;
  // Strength 2 keeps art 0 and "hit1"; Strength 3 moves to art 1 and "hit2".
  const char* sound = "hit1";
  size_t art = 0;
  if (Strength >= 3) {
    sound = "hit2";
    art = 1;
    bMax = true;
  }
  if (!bReplaced[art]) {
    bReplaced[art] = true;
    if (sprs && sprContainer) colorSp = sprContainer->sprsCritical[art].color;
  }
  // The fade writes its alpha into colorSp, so a repeated blow has to restore full opacity.
  colorSp.a = 255;
  if (sprs) sprs->color = colorSp;
  // Both stages of the earlier fade are cancelled, the running one and the one still waiting;
  // otherwise it would dim the overlay before this blow's own delay is over.
  if (fader) fader->Stop();
  if (fade_) StopRoutine(fade_);
  fade_ = StartRoutine(FadeLater());
  if (AudioManager* audio = AudioManager::Instance()) {  // none only while a scene is built
    if (TaskUtil::Qel()) {
      audio->PlayHurt(bSex);
    } else {
      audio->Play(sound);
    }
  }
}

rf::Routine CacheDefence::FadeLater() {
  co_await rf::WaitForSeconds{kFadeDelay};
  if (fader) {
    fader->Fade(
        [this](uint8_t alpha) {
          colorSp.a = alpha;
          if (sprs) sprs->color = colorSp;
        },
        255, 0, kFadeDuration);
  }
}

}  // namespace game
