#pragma once
// One item capsule: it waits hidden and frozen until dropped, falls into the arena with a push
// and a spin, and is gone `liveDuration` seconds of game time after it first touches anything.
// The player's fighter picks it up by touching it: once, whatever touches follow.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/fighter/FighterEnums.h"

namespace rf {
class Collider;
class Object;
class Rigidbody;
class ShapeRenderer;
struct Collision;
}  // namespace rf

namespace game {

class TemScript : public rf::Component {
 public:
  static constexpr const char* kPathPrefix = "ItemPrefabs/";
  static constexpr float kTorque = 100;
  static constexpr float kRadius = 0.55f;

  TypeItem typeItem = TypeItem::None;
  rf::Rigidbody* rg2d = nullptr;
  rf::Object* hitEffect = nullptr;  // the burst shown when picked
  rf::Collider* _collider = nullptr;
  rf::ShapeRenderer* _renderer = nullptr;
  float liveDuration = 5;
  std::function<void()> callback;                    // first touch of anything
  std::function<void(TypeItem)> callbackActiveItem;  // picked up
  int iLayer = -1;                                   // the "Player" layer, when the game has one
  bool bPicked = false;

  // Activates the capsule at `pos`, unfrozen, pushed by `power` with a spin.
  void AddForce(rf::Vec2 power, rf::Vec2 pos, std::function<void()> cb,
                std::function<void(TypeItem)> cbActiveItem);
  // Whether it has touched anything since it was dropped.
  bool Landed() const { return landed_; }

  // The capsule templates "ItemPrefabs/ItemHealth", "ItemShield", "ItemStrength", "ItemSpeed".
  static void RegisterTemplates();
  static void Build(rf::Object& root, TypeItem type);
  // The physics layer of capsules and of the walls that keep them in: walls meet capsules only.
  static int ItemLayer();
  static int ItemWallLayer();

  void OnCollisionEnter(const rf::Collision& collision) override;

 protected:
  void Awake() override;

 private:
  // Whether the collider is the player's fighter: on the "Player" layer or under the object
  // tagged "Player" (body parts keep their own layer).
  bool IsPlayer(const rf::Collider* other) const;
  void Pick();
  rf::Routine Expire();
  rf::Routine Burst();

  bool landed_ = false;
};

}  // namespace game
