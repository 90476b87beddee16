/*
 * Holds the table of heroes and their finishing skills, and turns its rows into templates and
 * running moves. RegisterTemplates binds each row to a template path, and Build later fills the
 * template's root with the skill component and its hidden pictures. Prepare gives the fighter's
 * container its hero data, and StartFinishingMove then either starts the spinning charge or has
 * the container create the skill and AnimSkill activate it. Prepare belongs before a SkillA
 * finish, which is refused while the container has no character name.
 */
#include "game/skills/SkillCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/fighter/CharacterConfig.h"
#include "game/fighter/FighterTemplates.h"
#include "game/fighter/Hopper.h"
#include "game/skills/AnimSkill.h"
#include "game/skills/AxePow.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/LazePow.h"
#include "game/skills/PunchPow.h"
#include "game/skills/RotateSkill.h"
#include "game/skills/SharkPow.h"
#include "game/skills/SkillContainer.h"
#include "game/skills/SkillPow.h"
#include "game/skills/TNTPow.h"
#include "game/skills/ThunderPow.h"
#include "game/skills/WavePow.h"

namespace game {
namespace {

using rf::Color;

// Covers the fields most rows need; the random position, arrow and spin settings are set on the
// result afterwards. Build ignores the speed for the Punch, Thunder, Bomb and Wave kinds, so their
// rows leave it at the default.
HeroSkill Make(CharacterID hero, SkillKind kind, SkillLook look, uint32_t main, uint32_t accent,
               float size = 4, float speed = 40) {
  HeroSkill s;
  s.hero = hero;
  s.kind = kind;
  s.look = look;
  s.main = Color::Rgb(main);
  s.accent = Color::Rgb(accent);
  s.size = size;
  s.speed = speed;
  return s;
}

// A hidden child drawing one look of the skill.
SkillArt* AddArt(rf::Object& root, const std::string& name, SkillLook look, Color main, Color accent,
                 float size) {
  rf::Object* child = root.CreateChild(name);
  auto* art = child->AddComponent<SkillArt>();
  art->look = look;
  art->main = main;
  art->accent = accent;
  art->size = size;
  // The picture starts inactive, so nothing shows until the skill's own routine activates the
  // child.
  child->SetActive(false);
  return art;
}

// Runs when a template is instantiated, not when it is registered. Each kind adds one skill
// component to the root and wires its pictures straight away, since the attack routines use those
// pointers without testing them.
void Build(rf::Object& root, const HeroSkill& s) {
  std::string sound = "PowH" + std::to_string(EnumValue(s.hero));
  switch (s.kind) {
    case SkillKind::Projectile: {
      auto* skill = root.AddComponent<SkillPow>();
      skill->parS_Skill = AddArt(root, "Projectile", s.look, s.main, s.accent, s.size);
      skill->parS_Skill->spin = s.spin;
      // The impact flash takes the projectile's main color on the outside and white within.
      skill->hitOuter = s.main;
      skill->hitInner = Color::Rgb(0xffffff);
      skill->fSpeed = s.speed;
      skill->bRandomPos = s.randomPos;
      skill->bArrow = s.arrow;
      skill->nameSound = sound;
      break;
    }
    case SkillKind::Axe: {
      auto* skill = root.AddComponent<AxePow>();
      skill->parS_Skill = AddArt(root, "Axe", s.look, s.main, s.accent, s.size);
      skill->fSpeed = s.speed;
      break;
    }
    case SkillKind::Laser: {
      auto* skill = root.AddComponent<LazePow>();
      skill->parS_Skill = AddArt(root, "Drone", s.look, s.main, s.accent, s.size);
      skill->fSpeed = s.speed;
      break;
    }
    case SkillKind::Punch: {
      auto* skill = root.AddComponent<PunchPow>();
      // The colors are swapped against the fist's, so the charge has the accent at its core and
      // the main color in its rays.
      skill->parS_Circle = AddArt(root, "Charge", SkillLook::Blast, s.accent, s.main, 2.5f);
      // Drawn mirrored: the fist points left, as the punch rule expects.
      skill->parS_Punch = AddArt(root, "Fist", s.look, s.main, s.accent, -s.size);
      break;
    }
    case SkillKind::Shark: {
      auto* skill = root.AddComponent<SharkPow>();
      skill->parS_Skill = AddArt(root, "Whirlpool", SkillLook::Wave, s.accent, s.accent, 3);
      // The Wave look rolls along +x; a turn of -90 degrees points it down along -y. Its accent is
      // not drawn, which is why the same color is passed twice.
      skill->parS_Skill->Owner()->SetLocalRotation(-90);
      skill->parS_hit = AddArt(root, "Shark", s.look, s.main, s.accent, s.size);
      skill->fSpeed = s.speed;
      break;
    }
    case SkillKind::Thunder: {
      auto* skill = root.AddComponent<ThunderPow>();
      skill->parS_Skill = AddArt(root, "Bolt", s.look, s.main, s.accent, s.size);
      // Replaces the default length of 20, so the cloud hangs 9 world units above the point the
      // bolt strikes, whatever the size.
      skill->parS_Skill->length = 9;
      break;
    }
    case SkillKind::Bomb: {
      auto* skill = root.AddComponent<TNTPow>();
      skill->tRenderer = AddArt(root, "Bomb", s.look, s.main, s.accent, s.size);
      // The hopper sits on the bomb's own child object rather than on the root, so it is the
      // picture that hops.
      skill->hopper = skill->tRenderer->Owner()->AddComponent<Hopper>();
      skill->hopper->hopHeight = 7;
      skill->hopper->fDuration = 1.1f;
      skill->nameSound = sound;
      break;
    }
    case SkillKind::Wave: {
      auto* skill = root.AddComponent<WavePow>();
      skill->parS_Skill = AddArt(root, "Rings", s.look, s.main, s.accent, s.size);
      break;
    }
  }
}

}  // namespace

const std::vector<HeroSkill>& SkillCatalogue::All() {
  // Built once, on the first call, and not changed afterwards. Pointers to its rows therefore stay
  // valid, which Of and the template callbacks rely on.
  static const std::vector<HeroSkill> all = [] {
    using C = CharacterID;
    using K = SkillKind;
    using L = SkillLook;
    std::vector<HeroSkill> v;
    v.push_back(Make(C::C1, K::Punch, L::Fist, 0xf2b48c, 0xff9100, 3.5f));
    v.push_back(Make(C::C2, K::Projectile, L::Sword, 0xcfd8dc, 0xffc107, 6, 34));
    HeroSkill spear = Make(C::C3, K::Projectile, L::Spear, 0xe0f7fa, 0x8d6e63, 6, 36);
    spear.randomPos = true;
    v.push_back(spear);
    HeroSkill star = Make(C::C4, K::Projectile, L::Shuriken, 0x9575cd, 0x311b92, 3, 30);
    star.randomPos = true;
    // Three full turns per second.
    star.spin = 1080;
    v.push_back(star);
    v.push_back(Make(C::C5, K::Bomb, L::Bomb, 0x263238, 0xff6d00, 2.2f));
    v.push_back(Make(C::C6, K::Bomb, L::GiftBomb, 0xe91e63, 0xfdd835, 2.2f));
    HeroSkill arrow = Make(C::C7, K::Projectile, L::Arrow, 0xb0bec5, 0x6d4c41, 4, 45);
    arrow.randomPos = true;
    arrow.arrow = true;
    v.push_back(arrow);
    v.push_back(Make(C::C8, K::Thunder, L::Bolt, 0xb3e5fc, 0x455a64, 2.5f));
    v.push_back(Make(C::C9, K::Wave, L::Wave, 0x80deea, 0xffffff, 4));
    HeroSkill axe = Make(C::C10, K::Axe, L::Axe, 0xb0bec5, 0x795548, 3.2f, 28);
    v.push_back(axe);
    v.push_back(Make(C::C11, K::Laser, L::Laser, 0xff1744, 0x546e7a, 2.4f, 30));
    v.push_back(Make(C::C12, K::Projectile, L::Meteor, 0x5d4037, 0xff5722, 4.5f, 30));
    v.push_back(Make(C::C13, K::Projectile, L::Viper, 0x43a047, 0x1b5e20, 4, 32));
    v.push_back(Make(C::C14, K::Shark, L::Shark, 0x607d8b, 0x4fc3f7, 5, 40));
    v.push_back(Make(C::C15, K::Projectile, L::Hammer, 0x90a4ae, 0x5d4037, 5.5f, 32));
    v.push_back(Make(C::C16, K::Projectile, L::Trident, 0xffd54f, 0x8d6e63, 6, 38));
    v.push_back(Make(C::C17, K::Projectile, L::Ghost, 0xe1bee7, 0x4a148c, 4.5f, 26));
    return v;
  }();
  return all;
}

const HeroSkill* SkillCatalogue::Of(CharacterID hero) {
  // A plain search through the rows; if a hero were listed twice the first row would win, and a
  // hero without a row gives null.
  for (const HeroSkill& s : All()) {
    if (s.hero == hero) return &s;
  }
  return nullptr;
}

std::string SkillCatalogue::TemplatePath(CharacterID hero) {
  std::string name = FighterTemplates::HeroResourceName(hero);
  // A hero without a resource name gets an empty path rather than a malformed one, and
  // RegisterTemplates skips such rows.
  return name.empty() ? std::string() : "SkillPlayer/" + name + "_Pow";
}

void SkillCatalogue::RegisterTemplates() {
  for (const HeroSkill& s : All()) {
    std::string path = TemplatePath(s.hero);
    // A path that already has a template keeps it, so calling this again does no harm and a
    // template registered earlier takes precedence.
    if (path.empty() || rf::Templates::Exists(path)) continue;
    // The callback outlives this loop, so it captures a pointer to the row in the static table
    // rather than the loop's reference.
    const HeroSkill* skill = &s;
    rf::Templates::Register(path, [skill](rf::Object& root) { Build(root, *skill); });
  }
}

void SkillCatalogue::Prepare(CinematicLastHit& cinematic) {
  // A fighter without a CharacterConfig has no hero to look up, so it is left without skill data.
  auto* config = cinematic.Owner()->GetComponent<CharacterConfig>();
  if (!config) return;
  SkillContainer* container = SkillContainer::Ensure(cinematic.Owner());
  if (!container) return;
  container->SetData(FighterTemplates::HeroResourceName(config->characterID),
                     std::string(EnumName(config->characterID)));
}

// Returns true once a move has been started, and false when the caller has to finish the fight
// without one: for other hit types, a missing or unnamed container, or a skill that could not be
// created.
bool SkillCatalogue::StartFinishingMove(CinematicLastHit& cinematic, TYPE_LAST_HIT type) {
  rf::Object* fighter = cinematic.Owner();
  if (type == TYPE_LAST_HIT::Rotate) {
    auto* rotate = fighter->GetComponent<RotateSkill>();
    // An existing component is reused, so repeated finishes do not stack several charges on one
    // fighter.
    if (!rotate) rotate = fighter->AddComponent<RotateSkill>();
    rotate->cinematic = &cinematic;
    // The sequence and the enemy are set before LastHit, which takes the enemy's position at that
    // moment as the goal of the charge.
    rotate->SetUp(cinematic.target.Get());
    rotate->LastHit();
    return true;
  }
  if (type != TYPE_LAST_HIT::SkillA) return false;
  // Optional: a hero without a finishing skill has no container, and the blow lands at once.
  SkillContainer* container = SkillContainer::Instance();
  if (!container || container->nameChar.empty()) return false;
  // Set before CreateSkill because the skill finds its fighter and its sequence through the
  // container.
  container->cinematic = &cinematic;
  if (!container->CreateSkill()) return false;
  auto* anim = fighter->GetComponent<AnimSkill>();
  if (!anim) anim = fighter->AddComponent<AnimSkill>();
  // Both references are wired before ActiveSkill is called with the target, and only after the
  // skill was created, so a failed creation leaves the fighter's AnimSkill untouched.
  anim->container = container;
  anim->cinematic = &cinematic;
  anim->ActiveSkill(cinematic.target.Get());
  return true;
}

}  // namespace game
