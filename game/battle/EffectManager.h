#pragma once
// The battle's effect service: blood and dust at hit points, the severed-limb spurt, the
// floating damage numbers. Scene singleton; effects are placed in world coordinates and never
// change the fight.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class BurstEffect;
class BloodBreak;
class DamageNumber;

class EffectManager : public rf::Component {
 public:
  // The first instance to wake; may be null.
  static EffectManager* Instance() { return instance.Get(); }

  BurstEffect* parBloodA = nullptr;
  BurstEffect* parSmoke = nullptr;
  BurstEffect* parSmokeWeapon = nullptr;

  void PlayBloodA(rf::Vec2 pos);
  void PlaySmoke(rf::Vec2 pos);
  void PlaySmokeWeapon(rf::Vec2 pos);
  // "Miss" for 0, "Critical -" + dame when critical, "-" + dame otherwise. b: the damaged
  // fighter is the player's.
  void TextDame(rf::Vec2 pos, float dame, bool b, bool critical);
  // A blood splash at pos and a spurt attached to `t` for 3 s of real time.
  void GetBloodBreak(rf::Object* t, rf::Vec2 pos);

  // The text TextDame would show.
  static std::string DameText(float dame, bool critical);

  // What was shown, for tests and tools.
  std::string lastText;
  int textCount = 0;
  int bloodBreakCount = 0;
  int bloodACount = 0;
  int smokeCount = 0;

 protected:
  void Awake() override;

 private:
  BurstEffect* MakeBurst(const char* name, rf::Color color, float fall);
  DamageNumber* FreeNumber();
  BloodBreak* FreeBloodBreak();

  std::vector<rf::Ref<DamageNumber>> textDame_;
  std::vector<rf::Ref<BloodBreak>> parBloodBreak_;
  static inline rf::Ref<EffectManager> instance;
};

}  // namespace game
