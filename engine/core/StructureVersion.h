#pragma once
// A counter that moves whenever the set of components the frame loop would call can change
// (objects or components created, activated, enabled, started, re-parented or destroyed; scenes
// loaded or unloaded). The frame loop keeps its list of components while the counter stands
// still, instead of walking every scene three times a frame.
#include <cstdint>

namespace rf {

class StructureVersion {
 public:
  static uint64_t Current() { return value_; }
  static void Bump() { ++value_; }

  // Moves whenever a component's memory is released (its destructor ran). A list of raw
  // component pointers taken while this stood still holds no dangling one.
  static uint64_t Frees() { return frees_; }
  static void NoteFree() { ++frees_; }

 private:
  static inline uint64_t value_ = 1;
  static inline uint64_t frees_ = 0;
};

}  // namespace rf
