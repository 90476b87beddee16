#pragma once
// The battle's registry of the player's finishing skill: it knows which hero fights, creates
// that hero's skill object ("SkillPlayer/<resource>_Pow") when the finishing action runs, and
// hands the skill its target. The skill registers its attack when it starts.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class CinematicLastHit;

class SkillContainer : public rf::Component {
 public:
  static constexpr const char* kObjectName = "SkillContainer";

  // The first one awake in the battle; may be null.
  static SkillContainer* Instance() { return instance.Get(); }
  // The container of `scene`'s battle, created when there is none.
  static SkillContainer* Ensure(rf::Object* anyInScene);

  rf::Ref<rf::Object> target;
  // The finishing sequence that runs the skill, set when it starts one.
  rf::Ref<CinematicLastHit> cinematic;
  std::string pathPrefix = "SkillPlayer/";
  std::string nameChar;  // the resource name of the player's hero ("Brawler")
  std::string heroID;    // its hero id ("C1"), for the skill's sound table
  std::function<void()> aCallSkill;

  // Remembers the player's hero; does nothing in survival, which has no finishing skill.
  void SetData(const std::string& ID, const std::string& hero = "");
  // Instantiates the hero's skill under the container; null when it has none.
  rf::Object* CreateSkill();
  void RegisterSkill(std::function<void()> attack);
  // Aims the registered skill at `t` and runs it.
  void Attack(rf::Object* t);

 protected:
  void Awake() override;
  void Update() override;

 private:
  static inline rf::Ref<SkillContainer> instance;
};

}  // namespace game
