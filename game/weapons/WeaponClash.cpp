/*
 * Decides whether a physics contact counts as a clash, and then pushes, smokes and sounds
 * accordingly. Callers run ReadClash, ApplyClash and ResetClashLater in that order, and the clash
 * flag set by the first stays up until the last one's delay has passed.
 */
#include "game/weapons/WeaponClash.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighter/CacheCollision.h"
#include "game/fighter/FightServices.h"
#include "game/shell/AudioManager.h"
#include "game/shell/TaskUtil.h"

namespace game {

std::optional<WeaponClash> ReadClash(const rf::Collision& collision, const rf::Object& self,
                                     const std::string& antiTag, CacheCollision& own) {
  if (!collision.rigidbody) return std::nullopt;
  rf::Object* other = collision.rigidbody->Owner();
  const std::string& tag = other->Tag();
  bool body = tag == "Attack";
  // A loose weapon has an empty anti-tag, which must not match an untagged object.
  bool weapon = !antiTag.empty() && tag == antiTag;
  if (!body && !weapon) return std::nullopt;
  own.collisioned = true;
  auto* otherCollision = other->GetComponent<CacheCollision>();
  if (!otherCollision || otherCollision->bOver) return std::nullopt;
  WeaponClash clash;
  clash.body = body;
  clash.other = otherCollision;
  clash.point = collision.contactCount > 0 ? collision.contacts[0].point : rf::Vec2{};
  // A point at exactly (0, 0) is treated as missing, and the other object's position stands in for
  // it.
  if (collision.contactCount == 0 || clash.point == rf::Vec2{}) clash.point = other->Position();
  clash.normal = (other->Position() - self.Position()).Normalized();
  return clash;
}

void ApplyClash(const WeaponClash& clash, ClassChar holder, float bodyPush) {
  FightEffects* effects = FightEffects::Current();
  AudioManager* audio = AudioManager::Instance();  // none only while a scene is built
  if (clash.body) {
    clash.other->OnCollision(clash.normal * bodyPush);
    if (effects) effects->PlaySmoke(clash.point);
    if (audio) audio->PlayKick();
  } else if (holder == ClassChar::Player) {
    // A weapon's root reverses the direction it receives, so it is negated here: normal (1, 0)
    // goes in as (-1, 0) and becomes a force along (1, 0), away from the player.
    clash.other->OnCollision(-clash.normal);
    if (effects) effects->PlaySmokeWeapon(clash.point);
    if (audio) audio->PlayWPCollision();
  }
}

void ResetClashLater(rf::Component* owner, CacheCollision& own, float seconds) {
  rf::Ref<CacheCollision> flag(&own);
  TaskUtil::ScheduleWithTimeScale(
      owner,
      [flag] {
        if (flag) flag->collisioned = false;
      },
      seconds);
}

}  // namespace game
