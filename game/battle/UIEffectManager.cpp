/*
 * Creates effect templates under this object and remembers the hero-purchase effect, so that later
 * calls replay it.
 */
#include "game/battle/UIEffectManager.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/battle/CelebrationEffect.h"

namespace game {

void UIEffectManager::Awake() {
  // The first instance to wake stays the shared one while it exists.
  if (!instance) instance.Reset(this);
  CelebrationEffect::RegisterTemplates();
}

rf::Object* UIEffectManager::CreateEffect(const std::string& path, rf::Vec2 pos) {
  rf::Object* effect = rf::Templates::Instantiate(path, Owner());
  if (!effect) return nullptr;
  effect->SetPosition(pos);
  // A template without a celebration is simply placed.
  if (auto* celebration = effect->GetComponent<CelebrationEffect>()) celebration->Play();
  return effect;
}

void UIEffectManager::PlayEffectBuyHero() {
  if (rf::Object* effect = parBuyHero.Get()) {
    if (auto* celebration = effect->GetComponent<CelebrationEffect>()) celebration->Play();
    return;
  }
  parBuyHero.Reset(CreateEffect(pathEffectBuyHero, kBuyHeroPosition));
}

void UIEffectManager::DestroyEffectBuyHero() {
  if (rf::Object* effect = parBuyHero.Get()) rf::Object::Destroy(effect);
  // Emptied right away, so the next PlayEffectBuyHero creates a new effect.
  parBuyHero.Reset();
}

}  // namespace game
