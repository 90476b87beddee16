#pragma once
// The shared enumerations of the game. Member names and values are part of the stored profile
// (keys spell members out) and of the content paths, so they never change.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class CharacterID {
  None = 0,
  C1,
  C2,
  C3,
  C4,
  C5,
  C6,
  C7,
  C8,
  C9,
  C10,
  C11,
  C12,
  C13,
  C14,
  C15,
  C16,
  C17
};
enum class WeaponID { None = 0, W1, W2, W3, W4, W5, W6, W7, W8, W9, W10, W11, W12, W13, W14, W15, W16, W17 };
enum class UPGRADE_TYPE { None = 0, ATK = 1, DEF = 2, HP = 3, SPEED = 4 };
enum class MODE { Normal = 1, Hard = 2, SrazyHard = 3, Nightmare = 4 };
enum class TypeReward { None = 0, Gold = 1, Gem = 2, Exp = 3, Stamina = 4, Hero = 5 };
enum class VideoType { None = 0, StaminaShop = 1, GoldShop = 2 };
enum class AchievementType {
  None = 0,
  Warrior,
  Perfection,
  SmartPeople,
  Generousity,
  RichMan,
  UnlockHero,
  NewPlayer,
  HardPlayer,
  SrazyPlayer,
  NighmatePlayer
};
enum class AchievementID { None = 0, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10 };
enum class TYPE_CHAR { None = 0, Warrior = 1, Assassin = 2, Tanker = 3, Rogue = 4 };
enum class TYPE_UNLOCK { None = 0, Gold = 1, Gem = 2, VideoCount = 3, ShareFacebook = 4, ShareTwitter = 5 };
enum class WeaponType { None = 0, N = 1, V = 2, D = 3 };
enum class ObjectHitType { None = 0, Time = 1 };
enum class TypePurchase { Coin = 1, Gem = 2 };
// The setting a slider or a toggle of the settings screen changes.
enum class TypeSetting { None = 0, Music = 1, Sound = 2, Vibrate = 3 };

// Member names by value, for every enumeration above. A value without a member gives "".
template <class E>
std::string_view EnumName(E value);

// The member whose name is `name` exactly (case-sensitive), if any.
template <class E>
std::optional<E> EnumParse(std::string_view name);

// The integer value of a member.
template <class E>
constexpr int EnumValue(E value) {
  return static_cast<int>(value);
}

}  // namespace game
