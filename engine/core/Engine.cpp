#include "engine/core/Engine.h"

#include <memory>
#include <vector>

#include "engine/core/Destruction.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/Time.h"

namespace rf {
namespace {

using Snapshot = std::vector<std::pair<Component*, std::weak_ptr<LifeToken>>>;

struct EngineState {
  Engine::FixedStepHook physicsStep;
  double fixedAccumulator = 0;
  // The components of the last collection, kept while the structure version stands still.
  std::shared_ptr<const Snapshot> snapshot;
  uint64_t snapshotVersion = 0;
};

EngineState& State() {
  static EngineState state;
  return state;
}

// Started components that said they need no frame calls are left out: they would only be
// handed empty Update, FixedUpdate and LateUpdate calls. (Not started ones stay in, for Start.)
bool WantsFrame(const Component& c);

// `object` is known to be active in the hierarchy when its parent was: only its own flag is
// left to look at (rf::Object::ActiveInHierarchy would walk to the root again for each object).
void Collect(const Object& object, Snapshot& out) {
  if (!object.ActiveSelf() || object.IsDestroyed() || object.IsPendingDestroy()) return;
  for (const auto& c : object.Components()) {
    // The component's own flags first: a passed-by component costs no look at its life token.
    if (WantsFrame(*c) && c->Enabled() && !c->IsDestroyed()) out.emplace_back(c.get(), c->LifeTokenPtr());
  }
  for (const auto& child : object.Children()) Collect(*child, out);
}

// Every call still checks each entry (Runs) before calling it, so a kept list can only miss
// components, never call dead ones; and anything that could add one moves the version.
std::shared_ptr<const Snapshot> CollectAll() {
  EngineState& s = State();
  if (s.snapshot && s.snapshotVersion == StructureVersion::Current()) return s.snapshot;
  auto snapshot = std::make_shared<Snapshot>();
  for (Scene* scene : SceneManager::LoadedScenes()) {
    for (const auto& root : scene->Roots()) {
      if (root->ActiveInHierarchy()) Collect(*root, *snapshot);
    }
  }
  // Collecting may create the persistent scene, which moves the version: read it afterwards.
  s.snapshotVersion = StructureVersion::Current();
  s.snapshot = snapshot;
  return snapshot;
}

bool Runs(const std::pair<Component*, std::weak_ptr<LifeToken>>& entry) {
  auto token = entry.second.lock();
  return token && token->alive && entry.first->IsActiveAndEnabled();
}

}  // namespace

// Friend access to the lifecycle entry points.
class EngineAccess {
 public:
  static void Start(Component* c) { c->DoStart(); }
  static bool Started(Component* c) { return c->started_; }
  static void Update(Component* c) { c->Update(); }
  static void FixedUpdate(Component* c) { c->FixedUpdate(); }
  static void LateUpdate(Component* c) { c->LateUpdate(); }
};

namespace {

bool WantsFrame(const Component& c) {
  return c.FrameCallsNeeded() || !EngineAccess::Started(const_cast<Component*>(&c));
}

}  // namespace

void Engine::Tick(double realSeconds) {
  EngineState& s = State();
  Time::BeginFrame(realSeconds);

  std::shared_ptr<const Snapshot> components = CollectAll();
  for (auto& entry : *components) {
    if (Runs(entry) && !EngineAccess::Started(entry.first)) EngineAccess::Start(entry.first);
  }
  // Again: starting changes who wants frame calls. Components that Start created wait for the
  // next frame, where they start first.
  components = CollectAll();
  for (auto& entry : *components) {
    if (Runs(entry) && EngineAccess::Started(entry.first)) EngineAccess::Update(entry.first);
  }

  RoutineRunner::ResumeAll();

  s.fixedAccumulator += Time::DeltaTime();
  int steps = 0;
  while (s.fixedAccumulator + 1e-7 >= Time::FixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
    float step = Time::FixedDeltaTime();
    s.fixedAccumulator -= step;
    ++steps;
    Time::BeginFixedStep();
    std::shared_ptr<const Snapshot> fixed = CollectAll();
    for (auto& entry : *fixed) {
      if (Runs(entry) && EngineAccess::Started(entry.first)) EngineAccess::FixedUpdate(entry.first);
    }
    if (s.physicsStep) s.physicsStep(step);
    Time::EndFixedStep();
  }
  if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = 0;

  std::shared_ptr<const Snapshot> late = CollectAll();
  for (auto& entry : *late) {
    if (Runs(entry) && EngineAccess::Started(entry.first)) EngineAccess::LateUpdate(entry.first);
  }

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
  State().snapshot.reset();
}

}  // namespace rf
