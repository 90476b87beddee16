#include "game/battle/EffectManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/render/TextRenderer.h"
#include "game/battle/BurstEffect.h"
#include "game/battle/DamageNumber.h"
#include "game/fighter/BloodBreak.h"

namespace game {

void EffectManager::Awake() {
  if (!instance) instance.Reset(this);
  parBloodA = MakeBurst("parBloodA", rf::Color::Rgb(0xc0141c), 6);
  parSmoke = MakeBurst("parSmoke", rf::Color::Rgb(0xd8d2c4, 200), -1);
  parSmokeWeapon = MakeBurst("parSmokeWeapon", rf::Color::Rgb(0xf0e0a0, 220), -1);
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
  parSmokeWeapon->Owner()->SetPosition(pos);
  parSmokeWeapon->Play();
}

DamageNumber* EffectManager::FreeNumber() {
  for (const auto& ref : textDame_) {
    if (ref && !ref->Owner()->ActiveSelf()) return ref.Get();
  }
  rf::Object* o = Owner()->CreateChild("textDame");
  auto* text = o->AddComponent<rf::TextRenderer>();
  text->style.size = 0.6f;
  text->style.bold = true;
  auto* number = o->AddComponent<DamageNumber>();
  number->textMesh = text;
  textDame_.emplace_back(number);
  return number;
}

void EffectManager::TextDame(rf::Vec2 pos, float dame, bool b, bool critical) {
  bool showCritical = critical && dame != 0;
  lastText = DameText(dame, showCritical);
  ++textCount;
  FreeNumber()->SetText(pos, lastText, b, showCritical);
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

}  // namespace game
