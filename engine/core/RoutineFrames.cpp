#include "engine/core/RoutineFrames.h"

#include <array>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define RF_ROUTINE_FRAMES_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RF_ROUTINE_FRAMES_POOLED 0
#endif
#endif
#ifndef RF_ROUTINE_FRAMES_POOLED
#define RF_ROUTINE_FRAMES_POOLED 1
#endif

namespace rf {
namespace {

struct FreeFrame {
  FreeFrame* next;
};

constexpr std::size_t kClasses = RoutineFrames::kLargest / RoutineFrames::kGranule;

// Routines run on the main thread; the lock only keeps a stray one elsewhere safe.
struct Pool {
  std::mutex lock;
  std::array<FreeFrame*, kClasses> free{};
  std::size_t waiting = 0;
};

// Never destroyed: a routine held by a static object may end after static destruction began.
Pool& Frames() {
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t ClassOf(std::size_t size) {
  return (size + RoutineFrames::kGranule - 1) / RoutineFrames::kGranule - 1;
}

bool Pooled(std::size_t size) {
  return RF_ROUTINE_FRAMES_POOLED && size > 0 && size <= RoutineFrames::kLargest;
}

}  // namespace

void* RoutineFrames::Take(std::size_t size) {
  if (!Pooled(size)) return ::operator new(size);
  std::size_t c = ClassOf(size);
  Pool& pool = Frames();
  std::lock_guard<std::mutex> hold(pool.lock);
  if (!pool.free[c]) {
    // A slab of frames of this size, all but the one handed out left waiting; never freed.
    std::size_t bytes = (c + 1) * kGranule;
    auto* slab = static_cast<unsigned char*>(::operator new(bytes* kSlab));
    for (std::size_t i = kSlab; i-- > 1;) {
      auto* frame = reinterpret_cast<FreeFrame*>(slab + i * bytes);
      frame->next = pool.free[c];
      pool.free[c] = frame;
      ++pool.waiting;
    }
    return slab;
  }
  FreeFrame* frame = pool.free[c];
  pool.free[c] = frame->next;
  --pool.waiting;
  return frame;
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  if (!Pooled(size)) {
    ::operator delete(frame);
    return;
  }
  Pool& pool = Frames();
  std::lock_guard<std::mutex> hold(pool.lock);
  auto* free = static_cast<FreeFrame*>(frame);
  std::size_t c = ClassOf(size);
  free->next = pool.free[c];
  pool.free[c] = free;
  ++pool.waiting;
}

std::size_t RoutineFrames::Waiting() {
  Pool& pool = Frames();
  std::lock_guard<std::mutex> hold(pool.lock);
  return pool.waiting;
}

}  // namespace rf
