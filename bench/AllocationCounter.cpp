/*
 * Replaces the global operator new and delete with malloc-based ones that count allocations while
 * at least one AllocationCounter is alive.
 */
#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Number of live counters; nesting keeps counting on until the outermost one ends.
int gDepth = 0;
uint64_t gCount = 0;

void* Allocate(std::size_t size) {
  if (gDepth > 0) ++gCount;
  // malloc(0) may return null, which would look like a failure, so one byte is requested.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  if (gDepth > 0) ++gCount;
  std::size_t a = static_cast<std::size_t>(alignment);
  // The size is rounded up to a multiple of the alignment: 40 bytes at 32 become 64.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
// free takes memory from both malloc and aligned_alloc, so every form of delete can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace bench {

AllocationCounter::AllocationCounter() { ++gDepth; }
AllocationCounter::~AllocationCounter() { --gDepth; }
// Never reset, so measure a section by the difference of two readings.
uint64_t AllocationCounter::Total() { return gCount; }

}  // namespace bench
