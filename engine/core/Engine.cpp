#include "engine/core/Engine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Destruction.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/Time.h"

namespace rf {

// Friend access to the lifecycle entry points.
class EngineAccess {
 public:
  static void Start(Component* c) { c->DoStart(); }
  static bool Started(const Component* c) { return c->started_; }
  static uint64_t EligibleSince(const Component* c) { return c->eligibleSince_; }
  static void Update(Component* c) { c->Update(); }
  static void FixedUpdate(Component* c) { c->FixedUpdate(); }
  static void LateUpdate(Component* c) { c->LateUpdate(); }
};

namespace {

struct Entry {
  Component* component;
  // Read only when a component was freed since the lists were made (a DestroyImmediate in a
  // callback); otherwise every pointer in the lists is known to be alive memory.
  std::weak_ptr<LifeToken> token;
};

// Per pass, the components it may call, in hierarchy order: those not started yet (Start), and
// those whose type overrides the call and that did not say they need no frame calls. Inactive
// objects and disabled components are listed too (each call checks them), so switching them
// on and off, as pooled effects do at every blow, leaves the lists as they are.
// Of one pass's list, the entries that ran when a pass began at StructureVersion::Current
// `version` (by index, in list order). While Current and Frees stand still no entry can start
// or stop running, and within a pass only those that ran at its start can run (one switched on
// meanwhile waits for the next pass): later passes walk these alone, and a fight's pooled
// effects on inactive objects cost nothing.
struct Running {
  std::vector<uint32_t> entries;
  uint64_t version = 0;
  uint64_t frees = 0;
  bool made = false;
};

struct FrameLists {
  std::vector<Entry> start;
  std::vector<Entry> update;
  std::vector<Entry> fixedUpdate;
  std::vector<Entry> lateUpdate;
  uint64_t version = 0;  // StructureVersion::Membership when made; 0: never made
  uint64_t frees = 0;    // StructureVersion::Frees when made
  // The start list was last walked when StructureVersion::Current was `startWalked` (Frees
  // `startWalkedFrees`). Until either moves, no entry of it can come to start, so it is not
  // walked again: it holds the pooled effects of a fight, on inactive objects, frame after frame.
  uint64_t startWalked = 0;
  uint64_t startWalkedFrees = 0;
  bool startWalkedOnce = false;
  // Filled by the passes themselves.
  Running updateRunning;
  Running fixedUpdateRunning;
  Running lateUpdateRunning;

  void Clear() {
    start.clear();
    startWalkedOnce = false;
    update.clear();
    fixedUpdate.clear();
    lateUpdate.clear();
    for (Running* r : {&updateRunning, &fixedUpdateRunning, &lateUpdateRunning}) {
      r->entries.clear();
      r->made = false;
    }
  }
};

struct EngineState {
  Engine::FixedStepHook physicsStep;
  double fixedAccumulator = 0;
  // Shared with a pass that is running when the lists are made again, so it keeps its own.
  std::shared_ptr<FrameLists> lists;
  std::vector<Scene*> scenes;  // scratch of the collection
};

EngineState& State() {
  static EngineState state;
  return state;
}

void Collect(const Object& object, FrameLists& out) {
  if (object.IsDestroyed() || object.IsPendingDestroy()) return;
  for (const auto& owned : object.Components()) {
    Component* c = owned.get();
    if (c->IsDestroyed()) continue;
    bool started = EngineAccess::Started(c);
    bool frames = c->FrameCallsNeeded();
    uint8_t phases = c->FramePhases();
    if (!started) out.start.push_back({c, c->LifeTokenPtr()});
    if (!frames) continue;
    if (phases & Component::kUpdatePhase) out.update.push_back({c, c->LifeTokenPtr()});
    if (phases & Component::kFixedUpdatePhase) out.fixedUpdate.push_back({c, c->LifeTokenPtr()});
    if (phases & Component::kLateUpdatePhase) out.lateUpdate.push_back({c, c->LifeTokenPtr()});
  }
  for (const auto& child : object.Children()) Collect(*child, out);
}

// Every call still checks each entry (Runs) before calling it, so kept lists can only miss
// components, never call dead ones; and anything that could add one moves the version.
std::shared_ptr<const FrameLists> CollectAll() {
  EngineState& s = State();
  if (s.lists && s.lists->version == StructureVersion::Membership()) return s.lists;
  // The old lists' storage is reused unless a running pass still holds them.
  std::shared_ptr<FrameLists> lists =
      s.lists && s.lists.use_count() == 1 ? std::move(s.lists) : std::make_shared<FrameLists>();
  lists->Clear();
  SceneManager::LoadedScenes(s.scenes);
  for (Scene* scene : s.scenes) {
    for (const auto& root : scene->Roots()) Collect(*root, *lists);
  }
  // Collecting may create the persistent scene, which moves the version: read it afterwards.
  lists->version = StructureVersion::Membership();
  lists->frees = StructureVersion::Frees();
  s.lists = lists;
  return lists;
}

// Whether a pass that began at StructureVersion `since` calls the entry: alive, active and
// enabled now, and already so when the pass began (one switched on by an earlier call of the
// pass waits for the next pass).
bool Runs(const Entry& entry, uint64_t frees, uint64_t since) {
  if (frees != StructureVersion::Frees()) {
    auto token = entry.token.lock();
    if (!token || !token->alive) return false;
  }
  return entry.component->IsActiveAndEnabled() && EngineAccess::EligibleSince(entry.component) <= since;
}

template <class Call>
void RunPass(const std::vector<Entry> FrameLists::*list, Running FrameLists::*running, Call call) {
  std::shared_ptr<const FrameLists> lists = CollectAll();
  uint64_t since = StructureVersion::Current();
  const std::vector<Entry>& entries = (*lists).*list;
  // The lists are made writable (CollectAll); passes share them read-only but for this.
  Running& run = const_cast<FrameLists&>(*lists).*running;
  if (!run.made || run.version != since || run.frees != StructureVersion::Frees()) {
    run.entries.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (Runs(entries[i], lists->frees, since) && EngineAccess::Started(entries[i].component))
        run.entries.push_back(static_cast<uint32_t>(i));
    }
    run.version = since;
    run.frees = StructureVersion::Frees();
    run.made = true;
  }
  // Each is still checked as it comes: an earlier call may have switched it off or freed it.
  // Until a call switches, destroys or frees anything (each moves the version or the frees),
  // every entry still stands as the list was checked, and the check is passed by.
  // By index: the entries themselves never change while this pass holds the lists.
  for (size_t k = 0; k < run.entries.size(); ++k) {
    const Entry& entry = entries[run.entries[k]];
    bool unchanged = StructureVersion::Current() == since && StructureVersion::Frees() == run.frees;
    if (unchanged || (Runs(entry, lists->frees, since) && EngineAccess::Started(entry.component))) {
      call(entry.component);
    }
  }
}

}  // namespace

void Engine::Tick(double realSeconds) {
  EngineState& s = State();
  Time::BeginFrame(realSeconds);

  std::shared_ptr<const FrameLists> lists = CollectAll();
  uint64_t since = StructureVersion::Current();
  auto& walked = const_cast<FrameLists&>(*lists);  // made writable by CollectAll
  if (!walked.startWalkedOnce || walked.startWalked != since ||
      walked.startWalkedFrees != StructureVersion::Frees()) {
    walked.startWalkedOnce = true;
    walked.startWalked = since;
    walked.startWalkedFrees = StructureVersion::Frees();
    for (const Entry& entry : lists->start) {
      if (Runs(entry, lists->frees, since) && !EngineAccess::Started(entry.component))
        EngineAccess::Start(entry.component);
    }
    // The lists outlive starting (it changes no membership): the started ones leave the start
    // list, so later frames walk only those still waiting (on inactive objects, mostly).
    if (s.lists == lists && lists.use_count() == 2) {
      uint64_t frees = lists->frees;
      std::erase_if(s.lists->start, [frees](const Entry& entry) {
        if (frees != StructureVersion::Frees()) {
          auto token = entry.token.lock();
          if (!token || !token->alive) return true;
        }
        return EngineAccess::Started(entry.component);
      });
    }
  }
  lists.reset();
  // Starting changes who wants frame calls, so the lists are looked at again. Components that
  // Start created wait for the next frame, where they start first.
  RunPass(&FrameLists::update, &FrameLists::updateRunning, EngineAccess::Update);

  RoutineRunner::ResumeAll();

  s.fixedAccumulator += Time::DeltaTime();
  int steps = 0;
  while (s.fixedAccumulator + 1e-7 >= Time::FixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
    float step = Time::FixedDeltaTime();
    s.fixedAccumulator -= step;
    ++steps;
    Time::BeginFixedStep();
    RunPass(&FrameLists::fixedUpdate, &FrameLists::fixedUpdateRunning, EngineAccess::FixedUpdate);
    if (s.physicsStep) s.physicsStep(step);
    Time::EndFixedStep();
  }
  if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = 0;

  RunPass(&FrameLists::lateUpdate, &FrameLists::lateUpdateRunning, EngineAccess::LateUpdate);

  Destruction::Flush();
  SceneManager::ProcessLoads();
  Destruction::Flush();
}

void Engine::SetPhysicsStep(FixedStepHook hook) { State().physicsStep = std::move(hook); }

void Engine::Reset() {
  SceneManager::UnloadAll();
  Destruction::Flush();
  RoutineRunner::Clear();
  Time::Reset();
  State().fixedAccumulator = 0;
  State().lists.reset();
}

}  // namespace rf
