#pragma once
// A counter that moves whenever the set of components the frame loop would call can change
// (objects or components created, activated, enabled, started, re-parented or destroyed; scenes
// loaded or unloaded). Lookups keep what they found while it stands still.
#include <cstdint>

namespace rf {

class StructureVersion {
 public:
  static uint64_t Current() { return value_; }
  static void Bump() { ++value_; }

  // Moves (with Current) only when the components in the scenes, or their order, can change:
  // objects or components created, destroyed, re-parented or reordered, scenes loaded or
  // unloaded, a component's frame calls switched. Activating, enabling and starting move
  // Current alone: the frame loop keeps its lists across them and checks each entry as it
  // calls it.
  static uint64_t Membership() { return membership_; }
  // Moves (with Current) whenever an object's own active flag or a component's enabled flag is
  // switched on: with Membership, all a list of the active objects or the enabled components
  // depends on (what is switched off can be checked as the list is read).
  static uint64_t Activations() { return activations_; }
  static void NoteActivation() {
    ++activations_;
    ++value_;
  }
  static void BumpMembership() {
    ++membership_;
    ++value_;
  }

  // Moves whenever a component's memory is released (its destructor ran). A list of raw
  // component pointers taken while this stood still holds no dangling one.
  static uint64_t Frees() { return frees_; }
  static void NoteFree() { ++frees_; }

 private:
  static inline uint64_t value_ = 1;
  static inline uint64_t membership_ = 1;
  static inline uint64_t activations_ = 1;
  static inline uint64_t frees_ = 0;
};

}  // namespace rf
