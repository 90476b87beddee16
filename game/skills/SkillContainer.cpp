/*
 * Links a hero's skill object to whatever launches it. SetData stores the hero's names,
 * CreateSkill builds the object from a template path made of them, and Attack stores a target and
 * runs the callback left by RegisterSkill. SetData therefore has to come before CreateSkill, and
 * an Attack before RegisterSkill only changes the target.
 */
#include "game/skills/SkillContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/Input.h"
#include "game/fighter/BadLogic.h"
#include "game/skills/AudioPowManager.h"
#include "game/skills/SkillBase.h"
#include "game/skills/SkillCatalogue.h"

namespace game {

SkillContainer* SkillContainer::Ensure(rf::Object* anyInScene) {
  if (instance) return instance.Get();
  rf::Scene* scene = anyInScene ? anyInScene->GetScene() : nullptr;
  if (!scene) return nullptr;
  return scene->CreateObject(kObjectName)->AddComponent<SkillContainer>();
}

void SkillContainer::Awake() {
  if (!instance) instance.Reset(this);
  SkillCatalogue::RegisterTemplates();
}

void SkillContainer::SetData(const std::string& ID, const std::string& hero) {
  if (BadLogic::bSurvival) return;
  nameChar = ID;
  heroID = hero;
}

// With the default prefix, nameChar "Brawler" gives "SkillPlayer/Brawler_Pow". An empty name or
// unregistered path is logged and yields null.
rf::Object* SkillContainer::CreateSkill() {
  std::string path = pathPrefix + nameChar + "_Pow";
  if (nameChar.empty() || !rf::Templates::Exists(path)) {
    rf::Log::Error("SkillContainer: no skill " + path);
    return nullptr;
  }
  if (!heroID.empty()) AudioPowManager::Ensure(Owner())->LoadData(heroID);
  rf::Object* skill = rf::Templates::Instantiate(path, Owner());
  // Set only once Instantiate has returned, so code running during instantiation can't rely on it.
  if (auto* made = skill ? skill->GetComponent<SkillBase>() : nullptr) made->container = this;
  rf::Log::Info("Create go skill");
  return skill;
}

void SkillContainer::RegisterSkill(std::function<void()> attack) { aCallSkill = std::move(attack); }

void SkillContainer::Attack(rf::Object* t) {
  // Stored first because the callback takes no argument.
  target.Reset(t);
  if (aCallSkill) aCallSkill();
}

void SkillContainer::Update() {
  // A development shortcut on a hardware keyboard: the skill at the current target.
  if (rf::Input::GetKeyDown("I")) Attack(target.Get());
}

}  // namespace game
