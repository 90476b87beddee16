/*
 * Converts fighter enum values to their names and back through one table per enum, shared by both
 * directions so that they cannot disagree.
 */
#include "game/fighter/FighterEnums.h"

#include <array>

namespace game {
namespace {

// A name's position is its enum value (BodyT = 2 stands at index 2), so a new or moved member must
// change here too.
constexpr std::array<std::string_view, 14> kBodyNames = {"None",  "Head",  "BodyT", "ArmR",  "ArmL",
                                                         "HandR", "HandL", "BodyB", "LegTR", "LegTL",
                                                         "LegR",  "LegL",  "FootR", "FootL"};
constexpr std::array<std::string_view, 4> kTypeNames = {"None", "Attack", "Defence", "Semi"};
constexpr std::array<std::string_view, 3> kSideNames = {"None", "Player", "Enemy"};

template <class E, size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
  int i = static_cast<int>(value);
  // A value outside the table, such as 14 for a body part, gives an empty view instead of reading
  // past the end.
  return i >= 0 && i < static_cast<int>(N) ? names[static_cast<size_t>(i)] : std::string_view{};
}

template <class E, size_t N>
E ParseIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    // The match is exact, including case: "Head" gives 1, "head" falls through to 0, which is None
    // in all three enums.
    if (names[i] == name) return static_cast<E>(i);
  }
  return static_cast<E>(0);
}

}  // namespace

std::string_view BodyIDName(BodyID id) { return NameIn(kBodyNames, id); }
std::string_view BodyTypeName(BodyType type) { return NameIn(kTypeNames, type); }
std::string_view ClassCharName(ClassChar side) { return NameIn(kSideNames, side); }
BodyID ParseBodyID(std::string_view name) { return ParseIn<BodyID>(kBodyNames, name); }
BodyType ParseBodyType(std::string_view name) { return ParseIn<BodyType>(kTypeNames, name); }
ClassChar ParseClassChar(std::string_view name) { return ParseIn<ClassChar>(kSideNames, name); }

}  // namespace game
