#pragma once
// Which hero finishes with which skill, and the skill templates "SkillPlayer/<resource>_Pow"
// built from that table; also the finishing move the battle starts when the player takes the
// finishing action.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/Enums.h"
#include "game/skills/SkillArt.h"

namespace game {

class CinematicLastHit;
enum class TYPE_LAST_HIT;

enum class SkillKind { Projectile, Axe, Laser, Punch, Shark, Thunder, Bomb, Wave };

struct HeroSkill {
  CharacterID hero;
  SkillKind kind;
  SkillLook look;
  rf::Color main;
  rf::Color accent;
  float size = 4;
  float speed = 40;  // projectiles: units per second of game time
  bool randomPos = false;
  bool arrow = false;
  float spin = 0;
};

class SkillCatalogue {
 public:
  // Every hero's skill, C1 … C17.
  static const std::vector<HeroSkill>& All();
  static const HeroSkill* Of(CharacterID hero);
  // "SkillPlayer/" + resource name + "_Pow" for the hero; empty when it has no resource.
  static std::string TemplatePath(CharacterID hero);
  // Registers the skill templates (once; again after rf::Templates is cleared).
  static void RegisterTemplates();

  // A campaign fight: the container learns the player's hero so the skill can be made.
  static void Prepare(CinematicLastHit& cinematic);
  // Starts the finishing move of `type` for the player; false when nothing could start (the
  // blow then lands at once).
  static bool StartFinishingMove(CinematicLastHit& cinematic, TYPE_LAST_HIT type);
};

}  // namespace game
