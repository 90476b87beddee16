#pragma once
// The battle's effect service: blood and dust at hit points, the severed-limb spurt, the
// floating damage numbers and the victory effect. Scene singleton; effects are placed in world
// coordinates, run on real time and never change the fight (no physics, no random draws).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/fighter/FightServices.h"

namespace rf {
class Object;
}

namespace game {

class BurstEffect;
class BloodBreak;
class TextMeshScript;

class EffectManager : public rf::Component, public FightEffects {
 public:
  static constexpr const char* kPathPrefixEffectWin = "Effects/EffectWin";
  // Numbers (of each pool) and spurts made ready when the service wakes, as many as a fight of
  // 22 fighters has in the air at once; more are made when all are in use.
  static constexpr int kInitialNumbers = 16;
  static constexpr int kInitialBloodBreaks = 10;
  // Labels on the same side this close in real time and place come from one blow (it touched
  // several parts at once): they show as one label, and a miss among them shows nothing.
  static constexpr double kSameBlowSeconds = 0.15;
  static constexpr float kSameBlowDistance = 2.5f;
  // Font sizes on a camera of the normal battle size; labels keep their size on screen when
  // the camera zooms.
  static constexpr float kNumberSize = 0.6f;
  static constexpr float kCriticalSize = 0.75f;
  static constexpr float kReferenceCameraSize = 7.5f;

  // The first instance to wake; may be null.
  static EffectManager* Instance() { return instance.Get(); }

  BurstEffect* parBloodA = nullptr;
  BurstEffect* parSmoke = nullptr;
  BurstEffect* parSmokeWeapon = nullptr;
  // Parent of the victory effect; a child of the service unless the scene sets another.
  rf::Object* posGreen = nullptr;
  std::string pathPrefixEffectWin = kPathPrefixEffectWin;

  void PlayBloodA(rf::Vec2 pos) override;
  void PlaySmoke(rf::Vec2 pos) override;
  void PlaySmokeWeapon(rf::Vec2 pos) override;
  // "Miss" for 0, "Critical -" + dame when critical, "-" + dame otherwise. b: the damaged
  // fighter is the player's. Each blow shows one label, placed clear of the other labels and
  // inside the part of the screen the HUD leaves free; it rises no further than that part.
  void TextDame(rf::Vec2 pos, float dame, bool b, bool critical) override;
  // A plain white rising text (survival rewards).
  void TextNormal(rf::Vec2 pos, const std::string& text);
  // A blood splash at pos and a spurt attached to `t` for 3 s of real time.
  void GetBloodBreak(rf::Object* t, rf::Vec2 pos) override;
  // Creates the victory effect under posGreen at its origin and plays it.
  rf::Object* CreateEffectWin() override;

  // The text TextDame would show.
  static std::string DameText(float dame, bool critical);

  // The pools, for tests and tools.
  const std::vector<rf::Ref<TextMeshScript>>& textDame() const { return textDame_; }
  const std::vector<rf::Ref<TextMeshScript>>& textHit() const { return textHit_; }
  const std::vector<rf::Ref<BloodBreak>>& parBloodBreak() const { return parBloodBreak_; }

  // What was shown, for tests and tools.
  std::string lastText;
  int textCount = 0;
  int bloodBreakCount = 0;
  int bloodACount = 0;
  int smokeCount = 0;
  int smokeWeaponCount = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Labels that came to overlap (a newer one caught up) or slid under the HUD (the camera
  // moved) end early: the newer or the visible one stays readable.
  void LateUpdate() override;

 private:
  BurstEffect* MakeBurst(const char* name, rf::Color color, float fall);
  TextMeshScript* MakeNumber(std::vector<rf::Ref<TextMeshScript>>& pool, const char* name, bool critical);
  TextMeshScript* FreeNumber(std::vector<rf::Ref<TextMeshScript>>& pool, const char* name, bool critical);
  void NoteShown(TextMeshScript* number);
  BloodBreak* FreeBloodBreak();
  BloodBreak* MakeBloodBreak();
  // Where a new label of that box goes near `at`, and how far it may rise from there.
  rf::Vec2 PlaceLabel(const std::string& text, float size, rf::Vec2 at, float& range) const;
  void ActiveLabels(std::vector<TextMeshScript*>& out) const;

  struct Shown {
    rf::Ref<TextMeshScript> label;
    bool ofPlayer = false;
    float dame = 0;
    bool critical = false;
    rf::Vec2 blowAt;  // where the blow asked for it, before placing
  };
  std::vector<Shown> recent_;
  // Scratch lists of placing and LateUpdate, kept so a blow allocates nothing.
  mutable std::vector<TextMeshScript*> labels_;
  // Numbers shown that may still be showing: while none is, no pool is walked.
  mutable std::vector<rf::Ref<TextMeshScript>> handedOut_;
  std::vector<TextMeshScript*> kept_;

  std::vector<rf::Ref<TextMeshScript>> textDame_;
  std::vector<rf::Ref<TextMeshScript>> textHit_;
  std::vector<rf::Ref<BloodBreak>> parBloodBreak_;
  static inline rf::Ref<EffectManager> instance;

 private:
  // This one as the fight's effects while it is the scene's instance.
  rf::Connection installed_;
};

}  // namespace game
