#pragma once
// Named physics layers (0..31) and the collision matrix between them. Layer 0 is "Default"
// and every pair of layers collides until told otherwise. An object's layer is
// rf::Object::Layer(); the bridge reads it for every collider on that object, and notices
// when it changes.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rf {

class PhysicsLayers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  // A layer mask that takes every layer.
  static constexpr int kAllLayers = -1;

  // The index of the named layer, defining it on the first free index when new; -1 (and one
  // log line) for an empty name or when all 32 layers are taken.
  static int Define(std::string_view name);
  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // "" for an index that is not defined or out of range.
  static std::string LayerToName(int layer);
  // A mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);

  // Symmetric. Out-of-range layers log one line and change nothing.
  static void SetIgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Whether colliders on these layers may touch. A layer out of range counts as "Default".
  static bool LayersCollide(int layerA, int layerB);
  // Grows with every change of the matrix, so the world knows to filter its contacts again.
  static uint32_t MatrixVersion();

  // Only "Default" defined, everything collides (tests; PhysicsWorld::Reset calls it).
  static void Reset();
};

}  // namespace rf
