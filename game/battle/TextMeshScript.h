#pragma once
// One floating text over the fight (damage numbers, survival rewards), handed out by the
// effect service's pools. SetText rises it `range` x 0.5 at 10 units per second of real time,
// then fades it out over 0.25 s while it rises on at 5 units per second, and deactivates it so
// its pool can hand it out again. SexTextNormal rises a plain white text the same way without
// the fade (it stays until reused).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class TextRenderer;
}

namespace game {

class Fader;
class Mover;

class TextMeshScript : public rf::Component {
 public:
  static constexpr float kRiseSpeed = 10;  // units per second of real time
  static constexpr float kFadeSpeed = 5;   // while fading
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kRange = 6;  // how far it may rise unless told otherwise

  rf::TextRenderer* textMesh = nullptr;
  Fader* fader = nullptr;
  Mover* mover = nullptr;
  float range = kRange;
  rf::Vec2 v3Target;
  rf::Color colorTemp;
  bool bFade = false;  // the fade-out is running

  // ofP: the damaged fighter is the player's (red); critical: a critical hit on an enemy
  // (green); otherwise white.
  void SetText(rf::Vec2 pos, const std::string& text, bool ofP, bool critical);
  // A plain white text that rises and stays.
  void SexTextNormal(rf::Vec2 pos, const std::string& text);
  // Not showing anything: free for its pool.
  bool IsFree() const;
  // Ends it at once, back to its pool (another label took its place on screen).
  void Retire();
  // Its box in world units around its position, from its text and size.
  rf::Rect Bounds() const;
  // The box a text of that font size would take at `at`.
  static rf::Rect BoundsFor(const std::string& text, float size, rf::Vec2 at);
  // Real time when it was last shown.
  double shownAt = 0;

  static constexpr rf::Color kColorPlayer = rf::Color::Rgb(0xff4a3d);
  static constexpr rf::Color kColorCritical = rf::Color::Rgb(0x5cf06a);
  static constexpr rf::Color kColorNormal = rf::Color::Rgb(0xffffff);

 protected:
  void Awake() override;

 private:
  void Show(rf::Vec2 pos, const std::string& text, rf::Color color);
  // World point -> the parent's local units (the movers work locally).
  rf::Vec2 ToLocal(rf::Vec2 world) const;
  void FadeOut();
};

}  // namespace game
