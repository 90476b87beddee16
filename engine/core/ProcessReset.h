#pragma once
// Process-wide state that a new game must not inherit (tests run many games in one process)
// says how it goes back to a new process's value, next to its own definition:
//
//   int PlayerControl::curAngleVelocity = 0;
//   static const rf::ProcessReset resetAngle{[] { PlayerControl::curAngleVelocity = 0; }};
//
// RunAll runs every registered reset, so a new static cannot be left out of a hand-kept list.
// Registration happens during static initialisation; a header-only holder registers with an
// `inline const rf::ProcessReset` after its definition, so any file that uses it brings it in.

namespace rf {

class ProcessReset {
 public:
  using Fn = void (*)();
  explicit ProcessReset(Fn reset);
  ProcessReset(const ProcessReset&) = delete;
  ProcessReset& operator=(const ProcessReset&) = delete;

  // Every registered reset, in registration order. Resets must not depend on one another.
  static void RunAll();
  static int Count();
};

}  // namespace rf
