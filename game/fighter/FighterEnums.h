#pragma once
// The enumerations of a fighter: its thirteen body parts, their roles, the two sides, the
// critical classes of the hit ladder and the item kinds. Values are fixed: they index arrays
// and build resource paths ("CharacterConfig/C1/BodyConfig/1Head").
#include <string_view>

namespace game {

enum class BodyID {
  None = 0,
  Head = 1,
  BodyT = 2,
  ArmR = 3,
  ArmL = 4,
  HandR = 5,
  HandL = 6,
  BodyB = 7,
  LegTR = 8,
  LegTL = 9,
  LegR = 10,
  LegL = 11,
  FootR = 12,
  FootL = 13
};
constexpr int kBodyPartCount = 13;

// Attack: the part strikes; Defence: the part takes hits; Semi: both.
enum class BodyType { None = 0, Attack = 1, Defence = 2, Semi = 3 };
enum class ClassChar { None = 0, Player = 1, Enemy = 2 };
enum class CriticalType { None = 0, Head = 1, Body = 2, HL = 3 };
enum class TypeItem { None = 0, HEALTH = 1, SHIELD = 2, STRENGTH = 3, SPEED = 4 };
enum class DIRECTION { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
enum class TYPEATTACK { T_B = 0, L_R = 1 };

// Member names ("Head", "FootL", "Attack", "Player"); "" for a value without a member.
std::string_view BodyIDName(BodyID id);
std::string_view BodyTypeName(BodyType type);
std::string_view ClassCharName(ClassChar side);
// The member whose name is `name`, or None.
BodyID ParseBodyID(std::string_view name);
BodyType ParseBodyType(std::string_view name);
ClassChar ParseClassChar(std::string_view name);

// The tag that marks a part object and its collider by role: "Attack", "Defence", "Semi".
inline std::string_view RoleTag(BodyType type) { return BodyTypeName(type); }

}  // namespace game
