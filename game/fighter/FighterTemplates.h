#pragma once
// Fighter templates as content. Every hero has a template "CharacterPrefabs/<resource name>"
// (the resource name comes from "CharacterConfig/CharResources", e.g. "C5_Bruiser" -> "Bruiser")
// and an enemy template "EnemiesPrefabs/C<n>_Enemy" (also "..._Enemy_Zombie", the same fighter
// with a zombie's colours). Each is a JSON file naming its hero, its part tree ("base", shared
// by all: resources/CharacterPrefabs/Ragdoll.json) and its look: proportions, colours and
// headgear. Instantiating one builds the whole ragdoll - the root body with its components,
// the thirteen jointed parts with their colliders, sprites, sensors and hand triggers - and
// then wakes it. resources/README.md documents the format.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/Enums.h"
#include "game/fighter/FighterEnums.h"

namespace rf {
class Object;
}

namespace game {

class BodyHit;

// One body part of the shared part tree, in fighter units before the look scales it.
struct PartSpec {
  std::string name;
  BodyID id = BodyID::None;
  BodyType type = BodyType::None;
  std::string group;            // container under "Body" ("" = directly under it)
  BodyID joint = BodyID::None;  // the part it hinges on; None = the root body
  float at = 0;                 // where along the parent part it hinges (0 origin .. 1 end)
  float side = 0;               // sideways offset of the hinge from there
  float angle = -90;            // which way the part points from its hinge, degrees
  float length = 1;
  float width = 0.3f;
  std::string colour = "primary";      // skin, primary, secondary, accent
  bool fist = false;                   // a fist drawn at the end
  DIRECTION ground = DIRECTION::None;  // a ground sensor at the end, left or right side
  bool handTrigger = false;            // the hand's weapon trigger
};

// How a hero looks.
struct FighterLook {
  float height = 1;  // overall scale
  float width = 1;   // limb and torso thickness, shoulder and hip spread
  float head = 1;    // head size
  rf::Color skin = rf::Color::Rgb(0xe0b088);
  rf::Color primary = rf::Color::Rgb(0x3d6fb6);
  rf::Color secondary = rf::Color::Rgb(0x2b2f3a);
  rf::Color accent = rf::Color::Rgb(0xf2c14e);
  rf::Color hair = rf::Color::Rgb(0x3a2a20);
  std::string headgear = "none";
};

struct FighterSpec {
  std::string path;
  CharacterID characterID = CharacterID::None;
  ClassChar classChar = ClassChar::None;
  bool bFixOderLayerForHead = false;
  float delayOnhit = 0.5f;
  float range = 3;  // an enemy's striking distance
  float rootMass = 8;
  // Turning resistance of the root, kg m2: large, so that the motor's turns and the upright
  // easing hold the whole body's attitude against the limbs' pull.
  float rootInertia = 60;
  float rootLinearDrag = 0.5f;
  float rootAngularDrag = 3;
  float onlyGroundRadius = 0.34f;
  float weaponCatchRadius = 1.5f;
  bool zombie = false;
  FighterLook look;
  std::vector<PartSpec> parts;
};

class FighterTemplates {
 public:
  static constexpr const char* kBasePath = "CharacterPrefabs/Ragdoll";
  static constexpr const char* kZombieSuffix = "_Zombie";

  // Registers every hero and enemy template (and the shield effect).
  static void RegisterAll();
  // "Bruiser" for C5, from "CharacterConfig/CharResources"; "" when the table has no entry.
  static std::string HeroResourceName(CharacterID id);
  static std::string HeroTemplatePath(CharacterID id);
  static std::string EnemyTemplatePath(CharacterID id, bool zombie = false);

  // The template's description, read once per process (bad values are logged, defaults kept).
  static const FighterSpec& Spec(std::string_view path);
  // Builds a fighter from a description under `root`.
  static void Build(rf::Object& root, const FighterSpec& spec);
  // Only the look of a fighter under `root`, standing in `pose` (degrees each listed part points
  // from its hinge; the others as in the part tree): no bodies, no behaviour. For menus.
  static void BuildArt(rf::Object& root, const FighterSpec& spec, const std::map<BodyID, float>& pose);
  // The template assembly rules on a built fighter: logs "Attack body ID ", "Attack body Type "
  // or "Attack CharacterID " with the object's name for each fault; false when there was one.
  static bool Validate(const rf::Object& root);

  static void ClearCache();

  // The parts a fighter gets from the subsystems above the fighter: the player's finishing
  // sequence, the enemy's brain, the hands' weapon catchers, the body parts' hazard hits.
  // RegisterFighters (game/boot) installs them; they are wiring, the same in every run, not
  // state.
  struct Parts {
    std::function<void(rf::Object& root)> player;                          // after PlayerControl
    std::function<void(rf::Object& root, const FighterSpec& spec)> enemy;  // where the player's go
    std::function<void(rf::Object& trigger, bool left, ClassChar side)> hand;
    // The fighter's centre exists (the brain steers by it).
    std::function<void(rf::Object& root, rf::Object& center)> centered;
    // A body part has started, its attack and defence set up: what hurts it besides blows.
    std::function<void(BodyHit& part)> partStarted;
  };
  static inline Parts parts;
  // Whether the part `name` was installed; a missing one is an error line and a debug assertion.
  static bool Installed(bool installed, const char* name);
};

}  // namespace game
