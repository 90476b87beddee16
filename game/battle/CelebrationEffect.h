#pragma once
// A celebration drawn by code: waves of coloured confetti bursts thrown out around its object,
// in real time. Two templates use it: "Effects/EffectWin" (the victory effect of a won battle)
// and "Effects/EffectBuyHero" (the hero presentation in the menus).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BurstEffect;

class CelebrationEffect : public rf::Component {
 public:
  static constexpr const char* kEffectWinPath = "Effects/EffectWin";
  static constexpr const char* kEffectBuyHeroPath = "Effects/EffectBuyHero";

  int waves = 3;              // bursts thrown per Play
  float waveSeconds = 0.45f;  // real time between waves
  std::vector<BurstEffect*> bursts;

  // Throws the waves again from the start.
  void Play();
  // A wave is still in the air.
  bool Playing() const;
  int playCount = 0;

  // Registers both templates (safe to call again).
  static void RegisterTemplates();

 private:
  rf::Routine Waves();
  rf::RoutineHandle running_;
};

}  // namespace game
