#pragma once
// Cooperative routines (C++20 coroutines). A routine runs on the main thread, resumed once per
// frame after Update until it finishes. It can wait:
//   co_await NextFrame{};                 // one frame
//   co_await WaitForSeconds{0.5};         // game time: stretched by slow motion, stopped by pause
//   co_await WaitForSecondsRealtime{0.8}; // real time: runs while paused
//   co_await WaitUntil{[&] { return done; }};
//   co_await SomeOtherRoutine(...);       // runs it as a child and waits for its end
// Write routines as free or member functions taking parameters by value: a lambda's captures
// die before the routine does.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace rf {

struct LifeToken;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, Child };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double deadline = 0;
    std::unique_ptr<std::function<bool()>> until;
    Handle child;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Frames come from a pool kept for the process (RoutineFrames): a routine started every
    // blow allocates nothing once the pool holds as many frames as ever ran at once.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// GCC 12 destroys temporaries of a co_await expression twice when they have destructors. So the
// awaiter is trivially destructible (the condition lives on the heap), and a condition that
// owns anything (a lambda capturing strings or shared pointers by value) must be a named
// variable, not a temporary: `auto ready = [copy] { ... }; co_await WaitUntil{ready};`.
struct WaitUntil {
  template <class F>
  explicit WaitUntil(F&& condition) : condition_(new std::function<bool()>(std::forward<F>(condition))) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_reference_t<F>>,
        "name a condition that owns resources before awaiting it (see above)");
  }

  bool await_ready() const {
    if (!(*condition_)()) return false;
    delete condition_;  // no wait: the routine goes on, nothing to hand over
    return true;
  }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitKind::Until;
    h.promise().until.reset(condition_);
  }
  void await_resume() const noexcept {}

 private:
  std::function<bool()>* condition_;  // owned until await_ready or await_suspend hands it on
};

// Identifies one started routine, to stop it early.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// The engine's list of running routines. Components start and stop theirs through
// Component::StartRoutine; the frame loop calls ResumeAll once per frame.
class RoutineRunner {
 public:
  static RoutineHandle Start(Routine routine, const void* owner, std::weak_ptr<LifeToken> life);
  static void Stop(RoutineHandle handle);
  static void StopAllOf(const void* owner);
  static void ResumeAll();
  static int RunningCount();
  // Drops every routine (tests, process end).
  static void Clear();
};

// Room for `count` routines of the kind `make()` returns to run at once without the heap: as
// many are made together and dropped unrun, which leaves their frames waiting in the pool
// (RoutineFrames). Made and dropped one at a time, each would only take the frame the last
// one gave back.
template <class Make>
void ReserveRoutineFrames(std::size_t count, Make make) {
  std::vector<Routine> held;
  held.reserve(count);
  while (held.size() < count) held.push_back(make());
}

}  // namespace rf
