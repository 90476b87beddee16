#include "game/battle/EffectManager.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/TextRenderer.h"
#include "game/battle/CelebrationEffect.h"
#include "game/battle/TextMeshScript.h"
#include "game/fighter/BloodBreak.h"
#include "game/fighter/BurstEffect.h"
#include "game/shell/Fader.h"
#include "game/shell/Mover.h"

namespace game {

void EffectManager::Awake() {
  if (!instance) {
    instance.Reset(this);
    installed_ = FightEffects::Install(*this, *this);
  }
  parBloodA = MakeBurst("parBloodA", rf::Color::Rgb(0xc0141c), 6);
  parSmoke = MakeBurst("parSmoke", rf::Color::Rgb(0xd8d2c4, 200), -1);
  parSmokeWeapon = MakeBurst("parSmokeWeapon", rf::Color::Rgb(0xf0e0a0, 220), -1);
  if (!posGreen) posGreen = Owner()->CreateChild("posGreen");
  for (int i = 0; i < kInitialNumbers; ++i) {
    MakeNumber(textDame_, "textDame", false);
    MakeNumber(textHit_, "textHit", true);
  }
  CelebrationEffect::RegisterTemplates();
}

void EffectManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

BurstEffect* EffectManager::MakeBurst(const char* name, rf::Color color, float fall) {
  rf::Object* o = Owner()->CreateChild(name);
  auto* burst = o->AddComponent<BurstEffect>();
  burst->color = color;
  burst->fall = fall;
  return burst;
}

std::string EffectManager::DameText(float dame, bool critical) {
  if (dame == 0) return "Miss";
  // The number in its plain general form: 80 reads "80", 12.5 reads "12.5".
  char number[32];
  std::snprintf(number, sizeof number, "%g", static_cast<double>(dame));
  return (critical ? "Critical -" : "-") + std::string(number);
}

void EffectManager::PlayBloodA(rf::Vec2 pos) {
  ++bloodACount;
  parBloodA->Owner()->SetPosition(pos);
  parBloodA->Play();
}

void EffectManager::PlaySmoke(rf::Vec2 pos) {
  ++smokeCount;
  parSmoke->Owner()->SetPosition(pos);
  parSmoke->Play();
}

void EffectManager::PlaySmokeWeapon(rf::Vec2 pos) {
  ++smokeWeaponCount;
  parSmokeWeapon->Owner()->SetPosition(pos);
  parSmokeWeapon->Play();
}

TextMeshScript* EffectManager::MakeNumber(std::vector<rf::Ref<TextMeshScript>>& pool, const char* name,
                                          bool critical) {
  rf::Object* o = Owner()->CreateChild(name);
  auto* text = o->AddComponent<rf::TextRenderer>();
  // Critical numbers stand out: larger and bold.
  text->style.size = critical ? 0.75f : 0.6f;
  text->style.bold = true;
  auto* number = o->AddComponent<TextMeshScript>();
  number->textMesh = text;
  number->fader = o->AddComponent<Fader>();
  number->mover = o->AddComponent<Mover>();
  o->SetActive(false);
  pool.emplace_back(number);
  return number;
}

TextMeshScript* EffectManager::FreeNumber(std::vector<rf::Ref<TextMeshScript>>& pool, const char* name,
                                          bool critical) {
  for (const auto& ref : pool) {
    if (ref && ref->IsFree()) return ref.Get();
  }
  return MakeNumber(pool, name, critical);
}

void EffectManager::TextDame(rf::Vec2 pos, float dame, bool b, bool critical) {
  // A miss is never critical: it shows in the normal style.
  bool showCritical = critical && dame != 0;
  lastText = DameText(dame, showCritical);
  ++textCount;
  TextMeshScript* number =
      showCritical ? FreeNumber(textHit_, "textHit", true) : FreeNumber(textDame_, "textDame", false);
  number->SetText(pos, lastText, b, showCritical);
}

void EffectManager::TextNormal(rf::Vec2 pos, const std::string& text) {
  lastText = text;
  ++textCount;
  FreeNumber(textDame_, "textDame", false)->SexTextNormal(pos, text);
}

BloodBreak* EffectManager::FreeBloodBreak() {
  for (const auto& ref : parBloodBreak_) {
    if (ref && !ref->Owner()->ActiveSelf()) return ref.Get();
  }
  rf::Object* o = Owner()->CreateChild("parBloodBreak");
  auto* spurt = o->AddComponent<BloodBreak>();
  spurt->pool = Owner();
  parBloodBreak_.emplace_back(spurt);
  return spurt;
}

void EffectManager::GetBloodBreak(rf::Object* t, rf::Vec2 pos) {
  ++bloodBreakCount;
  PlayBloodA(pos);
  FreeBloodBreak()->Play(t, pos);
}

rf::Object* EffectManager::CreateEffectWin() {
  rf::Object* parent = posGreen ? posGreen : Owner();
  rf::Object* effect = rf::Templates::Instantiate(pathPrefixEffectWin, parent);
  if (!effect) return nullptr;
  effect->SetLocalPosition({0, 0});
  if (auto* celebration = effect->GetComponent<CelebrationEffect>()) celebration->Play();
  return effect;
}

}  // namespace game
