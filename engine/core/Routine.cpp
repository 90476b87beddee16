#include "engine/core/Routine.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineFrames.h"
#include "engine/core/Time.h"

namespace rf {
namespace {

// Compared with a little slack: 48 frames of 1/60 s must count as 0.8 s.
constexpr double kTimeSlack = 1e-7;

struct RunningRoutine {
  uint64_t id;
  Routine::Handle handle;
  const void* owner;
  std::weak_ptr<LifeToken> life;
  bool stopped = false;
};

struct RunnerState {
  std::vector<RunningRoutine> routines;
  std::vector<Routine::Handle> ended;  // scratch of the sweep, kept from frame to frame
  uint64_t nextId = 1;
  bool resuming = false;
};

RunnerState& State() {
  static RunnerState state;
  return state;
}

void DestroyTree(Routine::Handle handle) {
  if (!handle) return;
  if (handle.promise().child) DestroyTree(handle.promise().child);
  handle.destroy();
}

// Whether the wait of `handle` is over this frame.
bool WaitIsOver(Routine::promise_type& p) {
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::GameSeconds:
      return Time::GameTime() + kTimeSlack >= p.deadline;
    case WaitKind::RealSeconds:
      return Time::RealTime() + kTimeSlack >= p.deadline;
    case WaitKind::Until:
      return p.until && (*p.until)();
    case WaitKind::Child:
      return false;
  }
  return true;
}

// Advances one routine by at most one resume of its innermost waiting child. Returns true when
// the routine has finished.
bool Step(Routine::Handle handle) {
  if (handle.done()) return true;
  Routine::promise_type& p = handle.promise();
  if (p.wait == WaitKind::Child) {
    if (!Step(p.child)) return false;
    p.child.destroy();
    p.child = {};
    p.wait = WaitKind::None;
    // The child ended this frame; the parent goes on at once, as code after a call would.
  } else if (!WaitIsOver(p)) {
    return false;
  }
  p.wait = WaitKind::None;
  p.until.reset();
  handle.resume();
  return handle.done();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed with an unknown exception");
  }
}

void* Routine::promise_type::operator new(std::size_t size) { return RoutineFrames::Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  RoutineFrames::Give(frame, size);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    DestroyTree(handle_);
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() { DestroyTree(handle_); }

bool Routine::await_suspend(Handle parent) noexcept {
  Handle child = Release();
  // Like a call: the child runs at once up to its first wait.
  child.resume();
  if (child.done()) {
    child.destroy();
    return false;  // nothing to wait for: the parent goes on
  }
  parent.promise().wait = WaitKind::Child;
  parent.promise().child = child;
  return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = WaitKind::GameSeconds;
  h.promise().deadline = Time::GameTime() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = WaitKind::RealSeconds;
  h.promise().deadline = Time::RealTime() + seconds;
}

RoutineHandle RoutineRunner::Start(Routine routine, const void* owner, std::weak_ptr<LifeToken> life) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  handle.resume();
  // A child started during the first run may have finished already; Step handles that later.
  if (handle.done()) {
    DestroyTree(handle);
    return {};
  }
  RunnerState& s = State();
  uint64_t id = s.nextId++;
  s.routines.push_back({id, handle, owner, std::move(life)});
  return {id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
  for (RunningRoutine& r : State().routines) {
    if (r.id == handle.id) r.stopped = true;
  }
}

void RoutineRunner::StopAllOf(const void* owner) {
  for (RunningRoutine& r : State().routines) {
    if (r.owner == owner) r.stopped = true;
  }
}

void RoutineRunner::ResumeAll() {
  RunnerState& s = State();
  // Routines started while resuming wait for the next frame: walk only the ones there now.
  size_t count = s.routines.size();
  for (size_t i = 0; i < count && i < s.routines.size(); ++i) {
    RunningRoutine& r = s.routines[i];
    if (r.stopped) continue;
    auto life = r.life.lock();
    if (!life || !life->alive) {
      r.stopped = true;
      continue;
    }
    Routine::Handle handle = r.handle;
    if (Step(handle)) s.routines[i].stopped = true;
  }
  // Sweep finished and stopped routines in place (the list keeps its storage). Their frames
  // are destroyed after the list is whole again: a destructor may start or stop routines.
  std::vector<Routine::Handle>& ended = s.ended;
  size_t from = ended.size();
  size_t kept = 0;
  for (size_t i = 0; i < s.routines.size(); ++i) {
    RunningRoutine& r = s.routines[i];
    if (r.stopped) {
      ended.push_back(r.handle);
    } else {
      if (kept != i) s.routines[kept] = std::move(r);
      ++kept;
    }
  }
  s.routines.erase(s.routines.begin() + static_cast<std::ptrdiff_t>(kept), s.routines.end());
  for (size_t i = from; i < ended.size(); ++i) DestroyTree(ended[i]);
  ended.resize(from);
}

int RoutineRunner::RunningCount() {
  int count = 0;
  for (const RunningRoutine& r : State().routines) count += r.stopped ? 0 : 1;
  return count;
}

void RoutineRunner::Clear() {
  for (RunningRoutine& r : State().routines) DestroyTree(r.handle);
  State().routines.clear();
}

}  // namespace rf
