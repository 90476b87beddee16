/*
 * Takes one floating label through rise, fade and release. Show resets the shared state for both
 * entry points, then SetText chains the end of the rise into FadeOut, which finally deactivates
 * the object, the state IsFree tests. Targets are kept in world units and converted right before
 * each move.
 */
#include "game/battle/TextMeshScript.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/TextRenderer.h"
#include "game/shell/Fader.h"
#include "game/shell/Mover.h"

namespace game {

void TextMeshScript::Awake() {
  if (!textMesh) textMesh = Owner()->GetComponent<rf::TextRenderer>();
  if (!fader) fader = Owner()->GetComponent<Fader>();
  if (!fader) fader = Owner()->AddComponent<Fader>();
  if (!mover) mover = Owner()->GetComponent<Mover>();
  if (!mover) mover = Owner()->AddComponent<Mover>();
}

rf::Vec2 TextMeshScript::ToLocal(rf::Vec2 world) const {
  rf::Object* parent = Owner()->Parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

bool TextMeshScript::IsFree() const { return !Owner()->ActiveSelf(); }

void TextMeshScript::Retire() {
  if (fader) fader->Stop();
  if (mover) mover->Stop();
  bFade = false;
  Owner()->SetActive(false);
}

// Five characters at size 2 give a box 6.2 wide and 2.4 high. The length counts bytes, so
// multi-byte characters widen it.
rf::Rect TextMeshScript::BoundsFor(const std::string& text, float size, rf::Vec2 at) {
  // Bold sans letters average about 0.62 of the font size across; a line is 1.2 high.
  return {at, {0.62f * size * static_cast<float>(text.size()), 1.2f * size}};
}

rf::Rect TextMeshScript::Bounds() const {
  if (!textMesh) return {Owner()->Position(), {0, 0}};
  return BoundsFor(textMesh->text, textMesh->style.size, Owner()->Position());
}

void TextMeshScript::Show(rf::Vec2 pos, const std::string& text, rf::Color color) {
  Owner()->SetActive(true);
  Owner()->SetPosition(pos);
  shownAt = rf::Time::RealTime();
  // A number handed out again mid-flight starts over.
  if (fader) fader->Stop();
  bFade = false;
  colorTemp = color;
  if (textMesh) {
    textMesh->text = text;
    textMesh->color = color;
  }
  // With a range of 6 the rise ends 3 above the start, and FadeOut aims another 3 higher.
  v3Target = pos + rf::Vec2{0, range * 0.5f};
}

void TextMeshScript::SetText(rf::Vec2 pos, const std::string& text, bool ofP, bool critical) {
  // The player's colour wins over the critical one.
  Show(pos, text, ofP ? kColorPlayer : critical ? kColorCritical : kColorNormal);
  if (mover) mover->Move(ToLocal(v3Target), kRiseSpeed, [this] { FadeOut(); });
}

void TextMeshScript::SexTextNormal(rf::Vec2 pos, const std::string& text) {
  Show(pos, text, kColorNormal);
  if (mover) mover->Move(ToLocal(v3Target), kRiseSpeed, nullptr);
}

void TextMeshScript::FadeOut() {
  bFade = true;
  if (mover) mover->Move(ToLocal(v3Target + rf::Vec2{0, range * 0.5f}), kFadeSpeed, nullptr);
  auto setAlpha = [this](uint8_t a) {
    colorTemp.a = a;
    if (textMesh) textMesh->color = colorTemp;
  };
  auto done = [this] {
    bFade = false;
    if (mover) mover->Stop();
    Owner()->SetActive(false);
  };
  if (fader) {
    fader->Fade(setAlpha, 255, 0, kFadeSeconds, done);
  } else {
    done();
  }
}

}  // namespace game
