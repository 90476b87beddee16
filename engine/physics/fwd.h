#pragma once
// Forward declarations of the physics bridge, for headers that only pass pointers around.
namespace rf {

class PhysicsWorld;
class PhysicsLayers;
class Physics;
class Rigidbody;
class Collider;
class BoxCollider;
class CircleCollider;
class CapsuleCollider;
class Joint;
class HingeJoint;
class FixedJoint;
struct Collision;
struct ContactPoint;
struct RaycastHit;
struct BodyLink;

}  // namespace rf
