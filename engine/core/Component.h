#pragma once
// A component: behaviour attached to an object. The engine calls, in order: Awake (when its
// object is first active), OnEnable, Start (before its first Update), Update, FixedUpdate,
// LateUpdate, OnDisable, OnDestroy. Routines started by a component die with it, and stop when
// its object is deactivated.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace rf {

class Object;
class Scene;
struct Collision;
class Collider;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object* Owner() const { return owner_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }
  // Destroy() was called; it goes at the end of the frame.
  bool IsPendingDestroy() const { return pendingDestroy_; }

  // Runs `routine` at once up to its first wait; the engine resumes it once per frame.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  std::weak_ptr<LifeToken> LifeTokenPtr() const { return life_; }

  // A component whose Update, FixedUpdate and LateUpdate do nothing may say so: once it has
  // started, the frame loop passes it by (a ragdoll carries hundreds of such components: bodies,
  // colliders, joints, sprites, records). Everything else (Start, routines, physics
  // notifications, enabling) is unchanged. Default: the frame calls are made.
  void SetFrameCallsNeeded(bool needed);
  bool FrameCallsNeeded() const { return frameCallsNeeded_; }

  // Which of Update, FixedUpdate, LateUpdate and the stay calls the component's type overrides
  // (see Object::AddComponent): the frame loop calls each pass only on the components that
  // have one, and the physics bridge sends stay only where someone listens.
  enum FramePhase : uint8_t {
    kUpdatePhase = 1,
    kFixedUpdatePhase = 2,
    kLateUpdatePhase = 4,
    kCollisionStayCall = 8,
    kTriggerStayCall = 16,
  };
  uint8_t FramePhases() const { return framePhases_; }

  // Whether this is an rf::Drawable (set by its constructor): the render pass and the UI's
  // raycasts walk every component of the screen each frame, and a flag is far cheaper to read
  // than a dynamic_cast.
  bool IsDrawable() const { return drawable_; }

  // Physics notifications (delivered after the step).
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnJointBreak(float /*breakForce*/) {}

 protected:
  void MarkDrawable() { drawable_ = true; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class EngineAccess;
  friend class ConstructionScope;

  void DoAwake();
  void DoEnable();
  void DoDisable();
  void DoStart();
  void DoDestroy();

  Object* owner_ = nullptr;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
  // The token's flag, kept here too: the frame loop reads it for every component it calls, and
  // the token lives in another allocation.
  bool destroyed_ = false;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool pendingDestroy_ = false;
  bool frameCallsNeeded_ = true;
  bool drawable_ = false;
  // StructureVersion::Current when it last became active and enabled: a frame pass leaves out
  // components that became so after the pass began.
  uint64_t eligibleSince_ = 0;
  uint8_t framePhases_ =
      kUpdatePhase | kFixedUpdatePhase | kLateUpdatePhase | kCollisionStayCall | kTriggerStayCall;
};

}  // namespace rf
