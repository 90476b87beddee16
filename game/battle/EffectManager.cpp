/*
 * Plays the fight's blood, smoke and floating numbers from objects that Awake makes ahead of time.
 * A damage number passes from TextDame, which first merges it with a recent label of the same
 * blow, through a free pool entry and PlaceLabel to the screen. NoteShown then lists it, so that
 * ActiveLabels finds it for later placing and for LateUpdate, which retires labels that collide or
 * leave the free area. PlaceLabel and LateUpdate share the scratch list labels_, so neither may
 * run inside the other.
 */
#include "game/battle/EffectManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/TextRenderer.h"
#include "game/battle/CameraControl.h"
#include "game/battle/CelebrationEffect.h"
#include "game/battle/TextMeshScript.h"
#include "game/fighter/BloodBreak.h"
#include "game/fighter/BurstEffect.h"
#include "game/shell/Fader.h"
#include "game/shell/Mover.h"

namespace game {

void EffectManager::Awake() {
  // Only the instance that takes the empty slot installs itself as the fight's effects; a later
  // one still builds its own bursts and pools.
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
  for (int i = 0; i < kInitialBloodBreaks; ++i) MakeBloodBreak();
  recent_.reserve(2 * kInitialNumbers);
  // CreateEffectWin instantiates its template by path, so the default one has to be registered
  // before a battle can be won.
  CelebrationEffect::RegisterTemplates();
}

void EffectManager::OnDestroy() {
  // An instance that never held the slot must not clear it for the one that does.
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
  // Six significant digits also hide rounding noise from added blows: 80.00001 reads "80".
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
  TextMeshScript* number = nullptr;
  // The first free entry in pool order wins. Entries whose object is gone are skipped but stay in
  // the list, and a pool with none free grows by one through MakeNumber.
  for (const auto& ref : pool) {
    TextMeshScript* t = ref.Get();
    if (t && t->IsFree()) {
      number = t;
      break;
    }
  }
  return number ? number : MakeNumber(pool, name, critical);
}

void EffectManager::NoteShown(TextMeshScript* number) {
  // It shows until it ends by itself or is retired.
  if (std::find(handedOut_.begin(), handedOut_.end(), number) == handedOut_.end())
    handedOut_.push_back(number);
}

// Appends to `out` without clearing it, so callers empty the list first. Pruning happens inside a
// const method, which is why handedOut_ is mutable.
void EffectManager::ActiveLabels(std::vector<TextMeshScript*>& out) const {
  // Only numbers shown can show still; those that ended since leave the list. Pool order is
  // kept (the dame pool, then the critical one), as placing and overlap rely on it.
  std::erase_if(handedOut_, [](const rf::Ref<TextMeshScript>& ref) {
    TextMeshScript* t = ref.Get();
    return !t || t->IsFree();
  });
  if (handedOut_.empty()) return;
  for (const auto* pool : {&textDame_, &textHit_}) {
    for (const auto& ref : *pool) {
      TextMeshScript* t = ref.Get();
      if (t && !t->IsFree()) out.push_back(t);
    }
  }
}

namespace {

bool Overlap(const rf::Rect& a, const rf::Rect& b) {
  // Compares doubled centre distances with summed sizes: centres 1.0 apart with widths 0.8 and 1.4
  // give 2.0 < 2.2, an overlap on that axis. Both axes must overlap, and boxes that merely touch
  // do not count.
  return std::abs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x &&
         std::abs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y;
}

bool InsideBox(const rf::Rect& r, const WorldBox& box) {
  // PlaceLabel clamps labels right onto the edge of the free area; without the small tolerance,
  // rounding could make LateUpdate retire a label just placed there.
  return r.center.x - r.size.x / 2 >= box.x0 - 1e-3f && r.center.x + r.size.x / 2 <= box.x1 + 1e-3f &&
         r.center.y - r.size.y / 2 >= box.y0 - 1e-3f && r.center.y + r.size.y / 2 <= box.y1 + 1e-3f;
}

}  // namespace

rf::Vec2 EffectManager::PlaceLabel(const std::string& text, float size, rf::Vec2 at, float& range) const {
  rf::Rect box = TextMeshScript::BoundsFor(text, size, at);
  std::vector<TextMeshScript*>& others = labels_;
  others.clear();
  ActiveLabels(others);
  auto clear = [&](rf::Vec2 p) {
    rf::Rect r{p, box.size};
    for (TextMeshScript* o : others) {
      if (Overlap(r, o->Bounds())) return false;
    }
    return true;
  };
  // Straight over the fighter if free, else a line higher, else beside.
  rf::Vec2 placed = at;
  bool found = false;
  for (int up = 0; up < 4 && !found; ++up) {
    // Each row is tried in the middle, then right, then left, before moving up. A box of 1.0 x 0.5
    // tries offsets 0, +1.2 and -1.2, then the same 0.55 higher, twelve places in all. If none is
    // clear, the label stays at `at`.
    for (float side : {0.0f, 1.0f, -1.0f}) {
      rf::Vec2 p = at + rf::Vec2{side * (box.size.x + 0.2f), up * box.size.y * 1.1f};
      if (clear(p)) {
        placed = p;
        found = true;
        break;
      }
    }
  }
  range = TextMeshScript::kRange;
  // Optional: without the battle camera (a bare arena) numbers stand where they are.
  if (CameraControl* camera = CameraControl::Instance()) {
    WorldBox safe = camera->SafeWorld();
    float hw = box.size.x / 2, hh = box.size.y / 2;
    // Clamps only when the free area is larger than the label; otherwise the lower bound would lie
    // above the upper one.
    if (safe.x1 - safe.x0 > 2 * hw) placed.x = rf::Clamp(placed.x, safe.x0 + hw, safe.x1 - hw);
    if (safe.y1 - safe.y0 > 2 * hh) placed.y = rf::Clamp(placed.y, safe.y0 + hh, safe.y1 - hh);
    // It rises no higher than the top of the free part of the screen.
    range = rf::Clamp(safe.y1 - hh - placed.y, 0.0f, range);
  }
  return placed;
}

void EffectManager::TextDame(rf::Vec2 pos, float dame, bool b, bool critical) {
  double now = rf::Time::RealTime();
  // Drops entries whose label is gone, has ended or is older than the same-blow window. This must
  // come first, as the loop below uses each remaining label without checking it.
  std::erase_if(recent_, [now](const Shown& s) {
    return !s.label || s.label->IsFree() || now - s.label->shownAt > kSameBlowSeconds;
  });
  rf::Vec2 blowAt = pos;
  // Two contacts of 30 and 20 on the same side, close in time and place, retire "-30" and show
  // "-50" where it stood. A miss followed by damage is replaced by the damage.
  for (auto it = recent_.begin(); it != recent_.end(); ++it) {
    if (it->ofPlayer != b) continue;
    if (rf::Vec2::Distance(it->blowAt, pos) > kSameBlowDistance) continue;
    rf::Vec2 there = it->label->Owner()->Position();
    // The same blow: a miss among its contacts says nothing more; damage adds up on one label.
    if (dame == 0) return;
    dame += it->dame;
    critical = critical || it->critical;
    pos = there;
    // Keeps the first contact's point, so later contacts are measured from there and not from
    // wherever the label was placed or has risen to.
    blowAt = it->blowAt;
    it->label->Retire();
    // Erasing invalidates the iterator, so the loop must end here; at most one earlier label is
    // merged.
    recent_.erase(it);
    break;
  }
  // A miss is never critical: it shows in the normal style.
  bool showCritical = critical && dame != 0;
  lastText = DameText(dame, showCritical);
  ++textCount;
  // Taken before placing: the number is still free, so PlaceLabel does not treat it as an obstacle
  // to itself.
  TextMeshScript* number =
      showCritical ? FreeNumber(textHit_, "textHit", true) : FreeNumber(textDame_, "textDame", false);
  float scale = 1;
  // Optional, as above: without the battle camera the numbers keep their own size.
  if (CameraControl* camera = CameraControl::Instance()) {
    WorldBox view = camera->ViewWorld();
    // A view 18 units high gives 9 / 7.5 = 1.2, so a normal number grows from 0.6 to 0.72. An
    // empty view keeps the scale at 1.
    if (view.y1 > view.y0) scale = (view.y1 - view.y0) / 2 / kReferenceCameraSize;
  }
  float size = (showCritical ? kCriticalSize : kNumberSize) * scale;
  float range = 0;
  rf::Vec2 at = PlaceLabel(lastText, size, pos, range);
  if (number->textMesh) number->textMesh->style.size = size;
  number->range = range;
  number->SetText(at, lastText, b, showCritical);
  NoteShown(number);
  // Stores the merged total, so a third contact of the blow adds to the sum and not just to the
  // last hit.
  recent_.push_back({rf::Ref<TextMeshScript>(number), b, dame, showCritical, blowAt});
}

void EffectManager::LateUpdate() {
  std::vector<TextMeshScript*>& labels = labels_;
  labels.clear();
  ActiveLabels(labels);
  if (labels.empty()) return;
  std::sort(labels.begin(), labels.end(),
            [](const TextMeshScript* a, const TextMeshScript* b) { return a->shownAt > b->shownAt; });
  CameraControl* camera = CameraControl::Instance();
  WorldBox safe = camera ? camera->SafeWorld() : WorldBox{};
  // Newest first: each label stays unless it overlaps a newer one still showing.
  std::vector<TextMeshScript*>& kept = kept_;
  kept.clear();
  for (TextMeshScript* label : labels) {
    rf::Rect r = label->Bounds();
    bool covered =
        std::any_of(kept.begin(), kept.end(), [&](TextMeshScript* k) { return Overlap(r, k->Bounds()); });
    // A retired label is not added to `kept`, so it cannot push out an older one: if A covers B
    // and B covers C but A does not touch C, only B goes. Without a camera just the overlap
    // counts.
    if (covered || (camera && !InsideBox(r, safe))) {
      label->Retire();
    } else {
      kept.push_back(label);
    }
  }
}

void EffectManager::TextNormal(rf::Vec2 pos, const std::string& text) {
  lastText = text;
  ++textCount;
  TextMeshScript* number = FreeNumber(textDame_, "textDame", false);
  number->SexTextNormal(pos, text);
  // Listed like a damage number, so others are placed around it, but never entered in recent_, so
  // no blow merges with it.
  NoteShown(number);
}

BloodBreak* EffectManager::FreeBloodBreak() {
  for (const auto& ref : parBloodBreak_) {
    // A spurt is free while its own object is inactive.
    if (ref && !ref->Owner()->ActiveSelf()) return ref.Get();
  }
  return MakeBloodBreak();
}

BloodBreak* EffectManager::MakeBloodBreak() {
  rf::Object* o = Owner()->CreateChild("parBloodBreak");
  auto* spurt = o->AddComponent<BloodBreak>();
  spurt->pool = Owner();
  o->SetActive(false);  // free until played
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
  // A template without this component is still created and returned, just not played.
  if (auto* celebration = effect->GetComponent<CelebrationEffect>()) celebration->Play();
  return effect;
}

}  // namespace game
