/*
 * Holds the process-wide layer names and a 32 by 32 bit matrix of which layers collide. Changes to
 * the matrix raise a version number, which PhysicsWorld compares with the one it last saw to
 * decide whether to filter its fixtures again. Defining a name leaves the matrix and the version
 * alone.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>

#include "engine/core/Log.h"

namespace rf {
namespace {

struct LayerState {
  // An empty string marks a free index.
  std::array<std::string, PhysicsLayers::kCount> names;
  // Bit b of collides[a]: layers a and b collide.
  std::array<uint32_t, PhysicsLayers::kCount> collides;
  uint32_t version = 0;

  LayerState() { Clear(); }
  void Clear() {
    names.fill({});
    names[PhysicsLayers::kDefault] = "Default";
    collides.fill(0xFFFFFFFFu);
    // Raised rather than set back to 0, so that a world that saw an earlier version still notices
    // the change.
    ++version;
  }
};

LayerState& State() {
  static LayerState state;
  return state;
}

bool InRange(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }
// Used for reading the matrix only; SetIgnoreLayerCollision refuses bad indices instead, so a
// wrong number cannot alter the rules of layer 0.
int Sanitize(int layer) { return InRange(layer) ? layer : PhysicsLayers::kDefault; }

}  // namespace

int PhysicsLayers::Define(std::string_view name) {
  if (name.empty()) {
    Log::Error("PhysicsLayers: a layer needs a name");
    return -1;
  }
  // Defining a name twice gives the same index, so callers need not agree on who goes first.
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  LayerState& s = State();
  for (int i = 0; i < kCount; ++i) {
    if (s.names[i].empty()) {
      s.names[i] = std::string(name);
      return i;
    }
  }
  Log::Error("PhysicsLayers: no free layer for \"" + std::string(name) + "\" (all 32 taken)");
  return -1;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
  // Without this test an empty name would match the first free index.
  if (name.empty()) return -1;
  const LayerState& s = State();
  for (int i = 0; i < kCount; ++i) {
    if (s.names[i] == name) return i;
  }
  return -1;
}

std::string PhysicsLayers::LayerToName(int layer) {
  return InRange(layer) ? State().names[layer] : std::string{};
}

int PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    // Layers 0 and 3 give 1 | 8 = 9. The bits are gathered unsigned because layer 31 uses the sign
    // bit of the returned int.
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void PhysicsLayers::SetIgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!InRange(layerA) || !InRange(layerB)) {
    Log::Warning("PhysicsLayers: no layer pair (" + std::to_string(layerA) + ", " + std::to_string(layerB) +
                 "); the collision matrix is unchanged");
    return;
  }
  LayerState& s = State();
  if (ignore) {
    // Both rows change because LayersCollide reads only the row of its first argument. For layers
    // 2 and 5, row 2 loses bit 5 and row 5 loses bit 2; with equal layers both lines touch the
    // same bit.
    s.collides[layerA] &= ~(1u << layerB);
    s.collides[layerB] &= ~(1u << layerA);
  } else {
    s.collides[layerA] |= 1u << layerB;
    s.collides[layerB] |= 1u << layerA;
  }
  // Rises even when the pair already had this setting, which costs one extra refilter in the
  // world.
  ++s.version;
}

bool PhysicsLayers::GetIgnoreLayerCollision(int layerA, int layerB) { return !LayersCollide(layerA, layerB); }

bool PhysicsLayers::LayersCollide(int layerA, int layerB) {
  return (State().collides[Sanitize(layerA)] >> Sanitize(layerB)) & 1u;
}

uint32_t PhysicsLayers::MatrixVersion() { return State().version; }

void PhysicsLayers::Reset() { State().Clear(); }

}  // namespace rf
