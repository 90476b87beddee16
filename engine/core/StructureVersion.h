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

 private:
  static inline uint64_t value_ = 1;
};

}  // namespace rf
