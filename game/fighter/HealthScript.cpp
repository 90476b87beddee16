#include "game/fighter/HealthScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/GameData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/BattlePhase.h"
#include "game/fighter/DamageTally.h"
#include "game/fighter/EnemyBrain.h"
#include "game/fighter/FinishingSequence.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/PropertisContact.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/RevivalOffer.h"
#include "game/fighter/RgContainer.h"
#include "game/fighter/StatusDz.h"
#include "game/shell/AudioManager.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Manager.h"
#include "game/shell/TaskUtil.h"

namespace game {
namespace {

// The scene's revival offer for this kind of fight, a survival run or a campaign battle; none
// in a scene that makes no offer (the practice arena).
RevivalOffer* OfferOf(bool survivalRun) {
  RevivalOffer* offer = RevivalOffer::Current();
  return offer && offer->SurvivalRun() == survivalRun ? offer : nullptr;
}

// Destroys the knocked-out fighter after `delay` seconds of game time, unless it is gone by
// then. The handle waits in the routine's frame: in a delayed call's std::function it would be
// too large to fit and go to the heap, at the blow that knocks the fighter out.
rf::Routine DestroyLater(rf::Ref<rf::Object> fighter, float delay) {
  co_await rf::WaitForSeconds{delay};
  if (fighter) rf::Object::Destroy(fighter.Get());
}

}  // namespace

std::string HealthScript::NumberText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

float HealthScript::Ratio() const {
  return maxHealth > 0 ? std::clamp(health / maxHealth, 0.0f, 1.0f) : 0.0f;
}

std::string HealthScript::HealthText() const { return NumberText(health) + "_" + NumberText(Ratio()); }

void HealthScript::PostHealth() const {
  // Every change of the player's health (a blow, a hazard, a capsule, a revival) goes through
  // here, so the stars never read a stale ratio.
  if (classChar != ClassChar::Enemy) {
    FinishingSequence::rateHealth = Ratio();
    BattlePhase::NotePlayerHealth(Ratio());
  }
  EventDispatcher::Post(EventID::ChangeHealth, EventParam(HealthText()));
}

void HealthScript::Start() {
  bSendMessage = false;
  maxHealth = health;
  if (auto* status = Owner()->GetComponent<StatusDz>()) classChar = status->classChar;
  if (classChar == ClassChar::Enemy) {
    LogicEnemy::SendHealthEnemy(NumberText(health), 1);
  } else {
    if (PropertisContact* contact = PropertisContact::Instance()) {  // none in a bare arena
      rf::Ref<HealthScript> self(this);
      onRestoreHealth_ = contact->RegisterRestoreHealth([self](float ratio) {
        if (self) self->RestoreHealth(ratio);
      });
      onBoosterHp_ = contact->RegisterBoosterHp([self] {
        if (self) self->UpBoosterHp();
      });
    }
    if (GameData::GetBeforeUP(UPGRADE_TYPE::HP)) {
      maxHealth += std::trunc(maxHealth * kBoosterRatio);
      health = maxHealth;
    }
    EventDispatcher::Post(EventID::ChangeHealth, EventParam(NumberText(health) + "_1"));
    FinishingSequence::rateHealth = 1;
  }
  Check = true;
  bCheckRevival = false;
}

bool HealthScript::ChangeHealth(float dame) {
  if (death || !Check || bCheckRevival) return true;
  // Once the battle is decided nothing changes its outcome.
  if (BattlePhase::Decided()) return false;
  health -= dame;
  if (health <= 0) {
    death = true;
    if (AudioManager* audio = AudioManager::Instance())
      audio->Play("Dead");  // none only while a scene is built
  } else {
    death = false;
  }
  float ratio = Ratio();
  if (health < 0) health = 0;

  if (classChar != ClassChar::Enemy) {
    if (!bSendMessage && ratio <= kLowHealthRatio) {
      EventDispatcher::Post(EventID::HealthLower);
      bSendMessage = true;
    }
    PostHealth();
    if (death) {
      PlayerDown(true);
      return !bCheckRevival;
    }
  } else {
    LogicEnemy::SendHealthEnemy(NumberText(health), ratio);
    if (death) {
      if (auto* ai = Owner()->GetComponent<EnemyBrain>()) ai->SetEnabled(false);
    }
  }
  return death;
}

void HealthScript::PlayerDown(bool offerRevival) {
  GameData::Reset();
  std::string endText;
  rf::Ref<HealthScript> self(this);
  auto answer = [self](bool b) {
    if (self) self->CallbackRevival(b);
  };
  RevivalOffer* offer = OfferOf(BadLogic::bSurvival);
  if (offerRevival && offer && offer->CheckRevival()) {
    bCheckRevival = true;
    PlayerLogic::bAvailaible = false;
    offer->RegisterRevival(answer);
    return;
  }
  if (BadLogic::bSurvival) {
    rf::Log::Info("Not Revival");
    endText = "SURVIVAL";
  } else {
    endText = "L";
  }
  EventDispatcher::Post(EventID::OnEndGame, EventParam(endText));
  EndPlayer(true);
  PlayerLogic::bAvailaible = false;
}

void HealthScript::EndPlayer(bool dismember) {
  if (auto* control = Owner()->GetComponent<PlayerControl>()) control->Freeze();
  if (dismember) {
    if (auto* container = Owner()->GetComponent<RgContainer>()) container->DealthNormal();
  }
}

void HealthScript::RestoreHealth(float ratio) {
  if (BattlePhase::Decided()) return;
  health += std::trunc(maxHealth * ratio / 100);
  health = std::clamp(health, 0.0f, std::max(0.0f, maxHealth));
  PostHealth();
}

void HealthScript::UpBoosterHp() {
  if (!GameData::GetBeforeUP(UPGRADE_TYPE::HP)) return;
  maxHealth += std::trunc(maxHealth * kBoosterRatio);
  health = maxHealth;
}

void HealthScript::CallbackRevival(bool b) {
  if (b) {
    if (classChar != ClassChar::Enemy) DamageTally::playerRevived = true;
    // The overlay is the global manager's; a fight started without one (a test) shows none.
    if (Manager::HasInstance()) Manager::Instance()->ShowWaiting();
    TaskUtil::Schedule(
        this,
        [this] {
          bCheckRevival = false;
          Manager::HideWaitingOverlay();
          PlayerLogic::bAvailaible = true;
          death = false;
          // Blows that landed while the offer was open counted the fighter as finished.
          if (auto* status = Owner()->GetComponent<StatusDz>()) status->bOver = false;
          health = std::max(0.0f, std::min(health + maxHealth * kRevivalShare, maxHealth));
          PostHealth();
          rf::Prefs::SetInt("PW50", 1);
          rf::Prefs::Save();
        },
        kRevivalDelay);
    return;
  }
  // Refused: the battle is lost now, although the outcome is posted a moment later; nothing
  // that happens in between (an enemy falling on a hazard) may turn it into a win.
  BattlePhase::Decide(FinishingSequence::rateHealth);
  TaskUtil::Schedule(
      this,
      [this] {
        if (OfferOf(true)) {
          EventDispatcher::Post(EventID::OnEndGame, EventParam("SURVIVAL"));
        } else if (OfferOf(false)) {
          EventDispatcher::Post(EventID::OnEndGame, EventParam("L"));
          PlayerLogic::bAvailaible = false;
        }
        EndPlayer(true);
      },
      kRevivalDelay);
}

void HealthScript::RemoveEnemy() {
  if (LogicEnemy::RemoveEnemy()) StartRoutine(DestroyLater(Owner(), kRemoveDelay));
  if (auto* ragdoll = Owner()->GetComponent<RagdollControl>()) ragdoll->RemoveTarget();
}

}  // namespace game

namespace game {

bool HealthScript::KnockOutEnemy(rf::Object* torso) {
  auto* status = Owner()->GetComponent<StatusDz>();
  if (!status || status->bOver) return false;
  status->bOver = true;
  death = true;
  if (auto* ai = Owner()->GetComponent<EnemyBrain>()) ai->SetEnabled(false);
  if (LogicEnemy::CheckCinematic()) {
    // The queue closes (no one follows, the last icon shows defeated) and the battle is won:
    // whatever hurts the player from now on changes nothing.
    LogicEnemy::RemoveEnemy();
    BattlePhase::Decide(FinishingSequence::rateHealth);
    auto* ragdoll = Owner()->GetComponent<RagdollControl>();
    int hero = EnumValue(ragdoll ? ragdoll->GetCharacterID() : CharacterID::None);
    if (FinishingSequence* finishing = FinishingSequence::Current()) {
      finishing->LastHit(torso, hero);
    } else {
      EventDispatcher::Post(EventID::OnEndGame, EventParam("W"));
    }
    return true;
  }
  LogicEnemy::OnKillEnemy(torso);
  if (auto* container = Owner()->GetComponent<RgContainer>()) container->DealthNormal();
  RemoveEnemy();
  return false;
}

void HealthScript::LeaveArena() {
  auto* status = Owner()->GetComponent<StatusDz>();
  if ((status && status->bOver) || bCheckRevival || BattlePhase::Decided()) return;
  if (classChar == ClassChar::Enemy) {
    if (death) return;
    health = 0;
    LogicEnemy::SendHealthEnemy(NumberText(health), 0);
    auto* ragdoll = Owner()->GetComponent<RagdollControl>();
    KnockOutEnemy(ragdoll && ragdoll->tBodyT ? ragdoll->tBodyT : Owner());
    return;
  }
  if (status) status->bOver = true;
  health = 0;
  death = true;
  PostHealth();
  PlayerDown(false);
}

}  // namespace game
