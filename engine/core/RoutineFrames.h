#pragma once
// The memory of routine frames, kept for reuse. A fight starts a routine for nearly every blow
// (a number rising, a flash, a delayed call), each a few hundred bytes that live a fraction of
// a second: the frames go back on a free list by size instead of to the heap, so once the
// pool holds as many frames as ever ran at once, starting a routine allocates nothing.
//
// Sizes are served in steps of kGranule up to kLargest, made kSlab at a time when none of a
// size waits (a fight's first blows make a few slabs, later ones none, and a fight that
// reserves ahead - rf::ReserveRoutineFrames - makes them before its first blow); larger frames
// (none in the game) go straight to the heap. Under AddressSanitizer every frame goes to the
// heap, so a use after the end of a routine is still caught.
#include <cstddef>

namespace rf {

class RoutineFrames {
 public:
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kLargest = 4096;
  static constexpr std::size_t kSlab = 16;

  static void* Take(std::size_t size);
  static void Give(void* frame, std::size_t size) noexcept;
  // Frames waiting for reuse (all sizes), for tests.
  static std::size_t Waiting();
};

}  // namespace rf
