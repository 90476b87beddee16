#pragma once
// Which way a capsule runs: shared by the capsule collider and the capsule sprite, so a fighter
// part carries one value for both.

namespace rf {

enum class CapsuleDirection { Vertical, Horizontal };

}  // namespace rf
