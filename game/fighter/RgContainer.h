#pragma once
// A fighter's bodies by part (one per fighter, on its root), in the order they registered: the
// parts when they wake, then the root under BodyID.None when the container starts. Operations
// on "every part" skip the root's entry. Holds the ways a body is taken apart or frozen.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/fighter/FighterEnums.h"

namespace rf {
class Rigidbody;
class Object;
}  // namespace rf

namespace game {

class PartBody;

class RgContainer : public rf::Component {
 public:
  // Nothing to do each frame.
  RgContainer() { SetFrameCallsNeeded(false); }

  struct Entry {
    BodyID id = BodyID::None;
    rf::Rigidbody* body = nullptr;
    PartBody* part = nullptr;  // null for the root
  };
  std::vector<Entry> container;

  void Register(BodyID id, rf::Rigidbody* body, PartBody* part);
  rf::Rigidbody* Get(BodyID id) const;
  PartBody* Part(BodyID id) const;
  int PartCount() const;

  // Linear velocity 0 on every body, the root's too; spins are kept.
  void ResetVelocity();
  // The normal death: EndBody once per part entry (so every part is pushed once per part of
  // the body, all in this step), then the root stopped.
  void DealthNormal();
  // "onlyGround" off and the root held where it is (nothing carries it any more).
  void StopRoot();
  // The root stopped, then every part torn off with a downward direction.
  void EndBody();
  // The root stopped, then every part torn off.
  void BreakBody(rf::Vec2 direction);
  // The root and every part static, the parts back in their rest pose (a skill animates them).
  void ActiveSkill();

  rf::Object* OnlyGround() const;

 protected:
  void Start() override;
};

}  // namespace game
