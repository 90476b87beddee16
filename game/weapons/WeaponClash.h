#pragma once
// A held weapon meeting the other side, read the same way by a weapon and by the chained head
// it swings: only the other side's striking parts (tag "Attack") and weapons (the anti-tag)
// clash; the part it met is pushed, with smoke and a sound; a clash flag keeps one contact
// from counting twice until it resets.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/fighter/FighterEnums.h"

namespace rf {
class Component;
class Object;
struct Collision;
}  // namespace rf

namespace game {

class CacheCollision;

struct WeaponClash {
  bool body = false;  // a striking part, else a weapon
  CacheCollision* other = nullptr;
  rf::Vec2 point;   // where to put the smoke
  rf::Vec2 normal;  // from the weapon toward what it met
};

// The clash of `collision` on `self`, if it is one. Sets `own`'s clash flag for any striking
// part or weapon met, even a finished one (which gives no clash: the flag then stays set).
std::optional<WeaponClash> ReadClash(const rf::Collision& collision, const rf::Object& self,
                                     const std::string& antiTag, CacheCollision& own);
// Pushes what was met (a striking part by `bodyPush`; a weapon only when the player's weapon
// met it), with its smoke and sound.
void ApplyClash(const WeaponClash& clash, ClassChar holder, float bodyPush);
// `own`'s clash flag clears after `seconds` of game time (never, if `owner` goes first).
void ResetClashLater(rf::Component* owner, CacheCollision& own, float seconds);

}  // namespace game
