#pragma once
// Counts heap allocations made through operator new while counting is on (this benchmark
// binary replaces the global operator new; the count costs one increment per allocation).
#include <cstdint>

namespace bench {

class AllocationCounter {
 public:
  // Counting on from construction to destruction; nested scopes add to the same count.
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  // Allocations counted since counting began (all scopes together).
  static uint64_t Total();
};

}  // namespace bench
