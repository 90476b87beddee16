#pragma once
// The one physics world of the process: a Box2D world stepped by the engine once per fixed step
// (it installs itself with rf::Engine::SetPhysicsStep when first used). A step:
//   1. code-made changes go in: objects moved by code put their bodies there (teleports),
//      changed layers and the collision matrix filter contacts again, MovePosition targets;
//   2. Box2D steps (8 velocity, 3 position iterations);
//   3. body poses go out to their objects, parents before children;
//   4. joints whose reaction exceeds their break force are destroyed;
//   5. contact and trigger callbacks, then OnJointBreak, are delivered to the components.
// Box2D callbacks only record; nothing is created or destroyed inside them.
// Delivery: each side of a contact goes to the enabled components of the collider's object and,
// when it is another object, of its Rigidbody's object. Stay is not sent while both bodies
// sleep, nor for a contact where no component on either side overrides the stay call. An event whose collider
// was destroyed before delivery is dropped (a contact ended by a destroyed collider gives the survivor no
// Exit). Contacts that end outside a step (a collider disabled in Update) are delivered after the next step.
// Units: metres, kilograms, seconds, newtons; angles in degrees at this interface.
#include <functional>
#include <memory>

#include "engine/core/Math.h"

class b2World;
class b2Body;

namespace rf {

class Collider;

class PhysicsWorld {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  // Created on first use.
  static PhysicsWorld& Instance();
  // The world if one exists, else nullptr (teardown paths that must not create one).
  static PhysicsWorld* Existing();
  // Destroys the world with every body, joint and pending callback, resets the layers and the
  // collision matrix and removes the engine hook: a new process, for tests. Components that
  // still hold bodies are told their bodies are gone.
  static void Reset();

  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 Gravity() const;
  void SetGravity(Vec2 metresPerSecondSquared);

  // One fixed step of `seconds` of game time (the engine calls this; tests and benches may).
  void Step(float seconds);
  // Puts bodies where code moved their objects, without stepping. Casts call it first.
  void SyncTransforms();

  // For benchmarks: called in every step just before Box2D steps, when the bodies stand where
  // Box2D starts them (teleports, move targets and joint springs in). None by default.
  void SetBeforeNativeStep(std::function<void(float seconds)> hook);

  // The length of the last step taken (the fixed step before the first).
  float LastStepSeconds() const;

  // Bodies in the world, not counting the hidden ground body that world-pinned joints use.
  int BodyCount() const;
  int JointCount() const;

  // For engine/physics only.
  b2World* NativeWorld();
  b2Body* GroundBody();
  // Colliders count every teardown (disabled or destroyed) here, so the delivery of contact
  // events knows when a callback may have taken something away.
  void NoteColliderTeardown();
  // Bodies and static colliders count every body made or destroyed here: the bridge's list of
  // bodies is made again after it moved.
  void NoteBodiesChanged();

 private:
  PhysicsWorld();
  ~PhysicsWorld();
  static bool HearsStay(Collider& collider, bool trigger);
  void RefreshBodies();
  void SyncBodies(float moveSeconds);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rf
