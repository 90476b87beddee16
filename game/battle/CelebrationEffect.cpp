#include "game/battle/CelebrationEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/fighter/BurstEffect.h"

namespace game {
namespace {

struct Confetti {
  rf::Vec2 offset;
  rf::Color color;
};

// The bursts of one template: where they sit around the centre and their colours.
void Build(rf::Object& root, const std::vector<Confetti>& pieces, float spread, float size) {
  auto* effect = root.AddComponent<CelebrationEffect>();
  int i = 0;
  for (const Confetti& piece : pieces) {
    rf::Object* o = root.CreateChild("burst" + std::to_string(i));
    o->SetLocalPosition(piece.offset);
    auto* burst = o->AddComponent<BurstEffect>();
    burst->color = piece.color;
    burst->count = 12 + 2 * (i % 3);
    burst->speed = spread * (0.8f + 0.15f * static_cast<float>(i % 4));
    burst->dotRadius = size;
    burst->duration = 1.1f;
    burst->fall = 3.5f;  // confetti drifts down
    effect->bursts.push_back(burst);
    ++i;
  }
}

}  // namespace

void CelebrationEffect::Play() {
  ++playCount;
  if (running_) StopRoutine(running_);
  running_ = StartRoutine(Waves());
}

bool CelebrationEffect::Playing() const {
  if (running_) return true;
  for (const BurstEffect* b : bursts) {
    if (b->Playing()) return true;
  }
  return false;
}

rf::Routine CelebrationEffect::Waves() {
  for (int wave = 0; wave < waves; ++wave) {
    // Each wave starts every other burst, so the colours alternate between waves.
    for (size_t i = 0; i < bursts.size(); ++i) {
      if (wave == 0 || static_cast<int>(i % 2) == wave % 2) bursts[i]->Play();
    }
    co_await rf::WaitForSecondsRealtime{waveSeconds};
  }
  running_ = {};
}

void CelebrationEffect::RegisterTemplates() {
  if (!rf::Templates::Exists(kEffectWinPath)) {
    rf::Templates::Register(kEffectWinPath, [](rf::Object& root) {
      // A wide fountain of green and gold over the winner.
      Build(root,
            {{{0, 0}, rf::Color::Rgb(0x5cf06a)},
             {{-2.5f, 1.2f}, rf::Color::Rgb(0xf2c14e)},
             {{2.5f, 1.2f}, rf::Color::Rgb(0x4fd1e8)},
             {{-1.2f, 2.6f}, rf::Color::Rgb(0xffffff)},
             {{1.2f, 2.6f}, rf::Color::Rgb(0x8fffa0)},
             {{0, 4}, rf::Color::Rgb(0xf2c14e)}},
            4.5f, 0.14f);
    });
  }
  if (!rf::Templates::Exists(kEffectBuyHeroPath)) {
    rf::Templates::Register(kEffectBuyHeroPath, [](rf::Object& root) {
      // A tighter ring of gold and white around the new hero.
      Build(root,
            {{{0, 0}, rf::Color::Rgb(0xf2c14e)},
             {{-1.5f, 0.8f}, rf::Color::Rgb(0xffffff)},
             {{1.5f, 0.8f}, rf::Color::Rgb(0xffe08a)},
             {{0, 1.8f}, rf::Color::Rgb(0x4fd1e8)}},
            3.0f, 0.1f);
    });
  }
}

}  // namespace game
