#pragma once
// The campaign battle's manager, as the fighters see it: the one revival offer of a battle.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/fighter/RevivalOffer.h"

namespace rf {
class Object;
}

namespace game {

class INFOGAME;

class CampaignManager : public rf::Component, public RevivalOffer {
 public:
  // The first instance to wake; null outside a campaign battle.
  static CampaignManager* Instance() { return instance.Get(); }

  // The player's answer handler for an open revival offer (true: revive).
  std::function<void(bool)> cbRevival;
  bool bRevivalOffered = false;
  static constexpr const char* kRevivalTemplate = "UI/UIRevivalCampaign";
  rf::Object* UI = nullptr;  // parent of the revival panel
  // The battle's end, wired by the scene; an offer without a battle (its tests) is never late.
  rf::Ref<INFOGAME> end;

  // Asked when the player's fighter dies: the first time in the battle the offer opens (the
  // game pauses) and the answer is true; false afterwards.
  bool CheckRevival() override;
  void RegisterRevival(std::function<void(bool)> callback) override { cbRevival = std::move(callback); }
  bool SurvivalRun() const override { return false; }
  // The offer's two answers: resume the game and tell the fighter.
  void Revival();
  void NonRevival();

 protected:
  void Awake() override;

 private:
  void Answer(bool revive);
  rf::Connection installed_;  // as the fight's revival offer
  static inline rf::Ref<CampaignManager> instance;
};

}  // namespace game
