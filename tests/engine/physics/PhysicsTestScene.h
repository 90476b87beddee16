/*
 * Gives each test an empty engine and physics world, and the means to fill and run them. Builders
 * place objects in the persistent scene, and the frame helpers then tick the engine at a fixed 60
 * steps per second. During those ticks a probe on an object stores the callbacks it gets, which
 * the test reads afterwards. The engine and the world are shared by the whole process, so they are
 * reset both before and after a test.
 */
#pragma once
// Shared pieces of the physics bridge tests: a fresh engine and world per test, quick builders
// for grounds and bodies, and a probe that records every physics callback it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

class ContactProbe : public rf::Component {
 public:
  void OnCollisionEnter(const rf::Collision& c) override { enters.push_back(c); }
  void OnCollisionStay(const rf::Collision& c) override { stays.push_back(c); }
  void OnCollisionExit(const rf::Collision& c) override { exits.push_back(c); }
  // Only the pointer is kept, so after its collider is destroyed an entry must not be
  // dereferenced.
  void OnTriggerEnter(rf::Collider* other) override { triggerEnters.push_back(other); }
  void OnTriggerStay(rf::Collider* other) override { triggerStays.push_back(other); }
  void OnTriggerExit(rf::Collider* other) override { triggerExits.push_back(other); }
  void OnJointBreak(float breakForce) override { breaks.push_back(breakForce); }

  std::vector<rf::Collision> enters, stays, exits;
  std::vector<rf::Collider*> triggerEnters, triggerStays, triggerExits;
  std::vector<float> breaks;
};

class PhysicsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The engine goes first, so components are torn down while the world holding their bodies
    // still exists.
    rf::Engine::Reset();
    rf::PhysicsWorld::Reset();
  }
  void TearDown() override {
    rf::Engine::Reset();
    rf::PhysicsWorld::Reset();
  }

  static rf::Object* Create(const std::string& name, rf::Vec2 position = {}) {
    // The scene owns the object; the returned pointer is good until the object is destroyed or the
    // engine reset.
    rf::Object* o = rf::SceneManager::Persistent().CreateObject(name);
    o->SetPosition(position);
    return o;
  }
  // A static box with its top at y = 0.5 by default (a collider without a Rigidbody).
  static rf::Object* Ground(rf::Vec2 center = {0, 0}, rf::Vec2 size = {40, 1}) {
    rf::Object* o = Create("ground", center);
    o->AddComponent<rf::BoxCollider>(size);
    return o;
  }
  static rf::Object* DynamicBox(const std::string& name, rf::Vec2 position, rf::Vec2 size = {1, 1}) {
    rf::Object* o = Create(name, position);
    // Added before the collider, which then joins this body at once instead of first making a
    // static one.
    o->AddComponent<rf::Rigidbody>();
    o->AddComponent<rf::BoxCollider>(size);
    return o;
  }
  static void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) rf::Engine::Tick(1.0 / 60);
  }
  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
  // loses no frame: 1.2 seconds is 72 frames.
  static void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace physics_test
