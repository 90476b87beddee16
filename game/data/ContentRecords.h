#pragma once
// The definition records that several parts of the game share. Fields keep the names (and the
// order) of the authored content; a new record holds the defaults written here. Each record
// that is a definition asset has a Load that reads it from its resource path: the asset's keys
// are the field names, enumerations are written as member names, colours as {"r","g","b","a"}
// in 0..1, curves as [{"time","value"}, ...]. Absent keys keep the defaults; bad values are
// logged with file and key and keep them too.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Enums.h"

namespace game {

// A colour with components in 0..1.
struct ColorRGBA {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
};

// An animation curve: keys in rising time, read with straight lines between them and held
// flat before the first and after the last key.
struct AnimationCurve {
  std::vector<CurveKey> keys;

  float Evaluate(float time) const;
};

// A physics material for 2D colliders.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
};

// A campaign map, asset "Mapconfig/map" + n (n = 1 ... 5).
struct MapConfig {
  std::string nameMap;  // map id "map1" ...
  std::string DisplayName;
  std::string Sub;              // subtitle
  std::string sprPreview;       // picture path
  std::string sprPreviewSmall;  // picture path

  static MapConfig Load(int n);
};

// One level of the campaign (filled by the level parser).
struct LevelConfig {
  std::string state;
  int numberEnemy = 0;
  std::vector<std::string> listEnemy;
  std::vector<WeaponID> list_weaponID;
};

// A weapon, asset "WeaponConfig/" + weapon id.
struct Weapon {
  int ID = 0;
  float ATKBonus = 0.0f;  // percent added to the holding hand's attack
  std::string DisplayName;

  static Weapon Load(WeaponID id);
};

// The fighter's automatic arm strike, asset "AutoAttackConfig/AutoAttackConfig".
struct AutoAttackConfig {
  float radiusCircle = 0.0f;
  float speedMultiplier = 0.0f;
  float delayAttack = 0.0f;  // seconds
  float forceAttack = 0.0f;
  float rangeAttack = 0.0f;

  static AutoAttackConfig Load();
};

// Tuning of one body part of a ragdoll, asset per side and part (the caller builds the path,
// e.g. "CharacterConfig/C1/BodyConfig/1Head").
struct BodyConfig {
  float lowerAngle = 0.0f;  // degrees below the rest angle
  float upperAngle = 0.0f;  // degrees above the rest angle
  float mass = 0.0f;
  float angularDrag = 0.0f;
  float linearDrag = 0.0f;
  bool bAddFixedJoint = false;
  float frequency = 0.0f;
  float dampingRatio = 0.1f;
  int orderInLayer = 0;
  PhysicsMaterial2D phyMa2D;
  bool bBloodBreak = false;

  static BodyConfig Load(std::string_view path);
};

// The hit flash of a body part, asset "Config/HitAnimConfig".
struct HitAnimConfig {
  ColorRGBA colorHit;
  float speedMultiplier = 0.0f;
  AnimationCurve curve;  // time -> amount; the flash ends when it reaches 1

  static HitAnimConfig Load();
};

struct ObjectInfo {
  float damageRate = 0.0f;
  float countdown = 0.0f;
  float fspeed = 0.0f;
  float durationLife = 2.0f;
};

struct ObjectStat {
  std::array<ObjectInfo, 4> listInfo{};
};

// The arena hazards, asset "Object/ObjectConfig"; `list` is indexed by hazard id - 1.
struct ObjectConfig {
  std::vector<ObjectStat> list;

  static ObjectConfig Load();
};

// Gold and experience of one level of a map (filled by its parser).
struct GoldExpMap {
  std::string idMap;
  int gold = 0;
  int exp = 0;
};

struct MapWeaponDrop {
  std::array<int, 3> ratioDrop{};
};

struct ModeWeaponDrop {
  std::array<MapWeaponDrop, 5> mapWeaponDrop{};
};

}  // namespace game
