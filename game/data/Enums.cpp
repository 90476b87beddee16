/*
 * Turns members of the game's enumerations into their spelled names and back. One constant table
 * per enumeration pairs values with names, two shared templates search such a table by value or by
 * name, and a macro near the end binds the tables to the public EnumName and EnumParse. GameData
 * and LevelData build stored keys from these names, so a changed spelling would make them look
 * under different keys. The tables are fixed at compile time, so lookups share no changing state
 * and need no set-up call.
 */
#include "game/data/Enums.h"

#include <span>

namespace game {
namespace {

// One row of a table. `name` views a string literal made by RF_ENTRY, which lives for the whole
// run, so a name handed out by NameIn stays valid without a copy.
template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// The # operator takes the member's spelling as written, so value and name cannot drift apart:
// RF_ENTRY(MODE, Hard) becomes { MODE::Hard, "Hard" }.
#define RF_ENTRY(type, member) \
  EnumEntry<type> { type::member, #member }

// std::array deduces element type and length from the rows, so a new row needs no count adjusted.
// A member left out of its table still compiles, but its value then gives an empty name and its
// name does not parse.
constexpr std::array kCharacterIDs{
    RF_ENTRY(CharacterID, None), RF_ENTRY(CharacterID, C1),  RF_ENTRY(CharacterID, C2),
    RF_ENTRY(CharacterID, C3),   RF_ENTRY(CharacterID, C4),  RF_ENTRY(CharacterID, C5),
    RF_ENTRY(CharacterID, C6),   RF_ENTRY(CharacterID, C7),  RF_ENTRY(CharacterID, C8),
    RF_ENTRY(CharacterID, C9),   RF_ENTRY(CharacterID, C10), RF_ENTRY(CharacterID, C11),
    RF_ENTRY(CharacterID, C12),  RF_ENTRY(CharacterID, C13), RF_ENTRY(CharacterID, C14),
    RF_ENTRY(CharacterID, C15),  RF_ENTRY(CharacterID, C16), RF_ENTRY(CharacterID, C17)};
constexpr std::array kWeaponIDs{RF_ENTRY(WeaponID, None), RF_ENTRY(WeaponID, W1),  RF_ENTRY(WeaponID, W2),
                                RF_ENTRY(WeaponID, W3),   RF_ENTRY(WeaponID, W4),  RF_ENTRY(WeaponID, W5),
                                RF_ENTRY(WeaponID, W6),   RF_ENTRY(WeaponID, W7),  RF_ENTRY(WeaponID, W8),
                                RF_ENTRY(WeaponID, W9),   RF_ENTRY(WeaponID, W10), RF_ENTRY(WeaponID, W11),
                                RF_ENTRY(WeaponID, W12),  RF_ENTRY(WeaponID, W13), RF_ENTRY(WeaponID, W14),
                                RF_ENTRY(WeaponID, W15),  RF_ENTRY(WeaponID, W16), RF_ENTRY(WeaponID, W17)};
constexpr std::array kUpgradeTypes{RF_ENTRY(UPGRADE_TYPE, None), RF_ENTRY(UPGRADE_TYPE, ATK),
                                   RF_ENTRY(UPGRADE_TYPE, DEF), RF_ENTRY(UPGRADE_TYPE, HP),
                                   RF_ENTRY(UPGRADE_TYPE, SPEED)};
// MODE has no member for 0, so a zero cast to MODE finds no row and gives an empty name. The
// spelling SrazyHard becomes part of stored keys such as "MaxLevelUnlock_map1_SrazyHard".
constexpr std::array kModes{RF_ENTRY(MODE, Normal), RF_ENTRY(MODE, Hard), RF_ENTRY(MODE, SrazyHard),
                            RF_ENTRY(MODE, Nightmare)};
constexpr std::array kTypeRewards{RF_ENTRY(TypeReward, None),    RF_ENTRY(TypeReward, Gold),
                                  RF_ENTRY(TypeReward, Gem),     RF_ENTRY(TypeReward, Exp),
                                  RF_ENTRY(TypeReward, Stamina), RF_ENTRY(TypeReward, Hero)};
constexpr std::array kVideoTypes{RF_ENTRY(VideoType, None), RF_ENTRY(VideoType, StaminaShop),
                                 RF_ENTRY(VideoType, GoldShop)};
// LevelData reaches NewPlayer to NighmatePlayer by adding 6 to a mode number, so their numeric
// values matter as well as their names.
constexpr std::array kAchievementTypes{
    RF_ENTRY(AchievementType, None),          RF_ENTRY(AchievementType, Warrior),
    RF_ENTRY(AchievementType, Perfection),    RF_ENTRY(AchievementType, SmartPeople),
    RF_ENTRY(AchievementType, Generousity),   RF_ENTRY(AchievementType, RichMan),
    RF_ENTRY(AchievementType, UnlockHero),    RF_ENTRY(AchievementType, NewPlayer),
    RF_ENTRY(AchievementType, HardPlayer),    RF_ENTRY(AchievementType, SrazyPlayer),
    RF_ENTRY(AchievementType, NighmatePlayer)};
constexpr std::array kAchievementIDs{
    RF_ENTRY(AchievementID, None), RF_ENTRY(AchievementID, A1), RF_ENTRY(AchievementID, A2),
    RF_ENTRY(AchievementID, A3),   RF_ENTRY(AchievementID, A4), RF_ENTRY(AchievementID, A5),
    RF_ENTRY(AchievementID, A6),   RF_ENTRY(AchievementID, A7), RF_ENTRY(AchievementID, A8),
    RF_ENTRY(AchievementID, A9),   RF_ENTRY(AchievementID, A10)};
constexpr std::array kTypeChars{RF_ENTRY(TYPE_CHAR, None), RF_ENTRY(TYPE_CHAR, Warrior),
                                RF_ENTRY(TYPE_CHAR, Assassin), RF_ENTRY(TYPE_CHAR, Tanker),
                                RF_ENTRY(TYPE_CHAR, Rogue)};
constexpr std::array kTypeUnlocks{RF_ENTRY(TYPE_UNLOCK, None),          RF_ENTRY(TYPE_UNLOCK, Gold),
                                  RF_ENTRY(TYPE_UNLOCK, Gem),           RF_ENTRY(TYPE_UNLOCK, VideoCount),
                                  RF_ENTRY(TYPE_UNLOCK, ShareFacebook), RF_ENTRY(TYPE_UNLOCK, ShareTwitter)};
constexpr std::array kWeaponTypes{RF_ENTRY(WeaponType, None), RF_ENTRY(WeaponType, N),
                                  RF_ENTRY(WeaponType, V), RF_ENTRY(WeaponType, D)};
constexpr std::array kObjectHitTypes{RF_ENTRY(ObjectHitType, None), RF_ENTRY(ObjectHitType, Time)};
constexpr std::array kTypePurchases{RF_ENTRY(TypePurchase, Coin), RF_ENTRY(TypePurchase, Gem)};

#undef RF_ENTRY

// Walks the rows and compares values, so the order of rows and gaps in the numbering do not affect
// the result.
template <class E, std::size_t N>
std::string_view NameIn(const std::array<EnumEntry<E>, N>& table, E value) {
  for (const auto& entry : table) {
    if (entry.value == value) return entry.name;
  }
  // A key built from this empty view would lack that part without any error at this point.
  return {};
}

// Compares whole names, case included: "Hard" gives MODE::Hard, while "hard" and "" match no row
// and give nullopt.
template <class E, std::size_t N>
std::optional<E> ParseIn(const std::array<EnumEntry<E>, N>& table, std::string_view name) {
  for (const auto& entry : table) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace

// Defines the specialisations behind the two templates that Enums.h declares without a body, so an
// enumeration needs a line below before calls for it can link. Pairing a type with another
// enumeration's table does not compile, because NameIn deduces E from both arguments.
#define RF_ENUM_TABLE(type, table)                             \
  template <>                                                  \
  std::string_view EnumName<type>(type value) {                \
    return NameIn(table, value);                               \
  }                                                            \
  template <>                                                  \
  std::optional<type> EnumParse<type>(std::string_view name) { \
    return ParseIn(table, name);                               \
  }

RF_ENUM_TABLE(CharacterID, kCharacterIDs)
RF_ENUM_TABLE(WeaponID, kWeaponIDs)
RF_ENUM_TABLE(UPGRADE_TYPE, kUpgradeTypes)
RF_ENUM_TABLE(MODE, kModes)
RF_ENUM_TABLE(TypeReward, kTypeRewards)
RF_ENUM_TABLE(VideoType, kVideoTypes)
RF_ENUM_TABLE(AchievementType, kAchievementTypes)
RF_ENUM_TABLE(AchievementID, kAchievementIDs)
RF_ENUM_TABLE(TYPE_CHAR, kTypeChars)
RF_ENUM_TABLE(TYPE_UNLOCK, kTypeUnlocks)
RF_ENUM_TABLE(WeaponType, kWeaponTypes)
RF_ENUM_TABLE(ObjectHitType, kObjectHitTypes)
RF_ENUM_TABLE(TypePurchase, kTypePurchases)

#undef RF_ENUM_TABLE

}  // namespace game
