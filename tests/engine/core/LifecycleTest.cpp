// The engine's ordering guarantees, checked with a probe that records every call.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace {

std::vector<std::string> calls;

class Probe : public rf::Component {
 public:
  explicit Probe(std::string label) : label_(std::move(label)) {}

 protected:
  void Awake() override { calls.push_back(label_ + ".Awake"); }
  void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
  void Start() override { calls.push_back(label_ + ".Start"); }
  void Update() override { calls.push_back(label_ + ".Update"); }
  void LateUpdate() override { calls.push_back(label_ + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }

 private:
  std::string label_;
};

class LifecycleTest : public testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    calls.clear();
  }
  void TearDown() override { rf::Engine::Reset(); }
};

TEST_F(LifecycleTest, TemplateTreeExistsBeforeAnyAwakeAndStartsBeforeFirstUpdate) {
  rf::Templates::Register("Test/Pair", [](rf::Object& root) {
    root.AddComponent<Probe>("a");
    // While the tree is built nothing has woken yet.
    EXPECT_TRUE(calls.empty());
    root.CreateChild("child")->AddComponent<Probe>("b");
  });
  rf::Templates::InstantiateInScene("Test/Pair", rf::SceneManager::Persistent());
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  calls.clear();
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                             "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisableStopsUpdates) {
  rf::Object* object = rf::SceneManager::Persistent().CreateObject("o");
  object->SetActive(false);
  object->AddComponent<Probe>("p");
  EXPECT_TRUE(calls.empty());
  object->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  calls.clear();
  object->SetActive(false);
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable"}));
}

// Components that wait to start (an inactive object, a disabled component: a fight's pooled
// effects) wait through quiet frames and start on the first frame after they are switched on.
TEST_F(LifecycleTest, AWaitingComponentStartsOnTheFirstFrameAfterItIsSwitchedOn) {
  rf::Object* pooled = rf::SceneManager::Persistent().CreateObject("pooled");
  pooled->SetActive(false);
  pooled->AddComponent<Probe>("a");
  rf::Object* holder = rf::SceneManager::Persistent().CreateObject("holder");
  auto* disabled = holder->AddComponent<Probe>("b");
  disabled->SetEnabled(false);
  for (int i = 0; i < 5; ++i) rf::Engine::Tick(1.0 / 60);
  calls.clear();
  pooled->SetActive(true);
  calls.clear();
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  for (int i = 0; i < 5; ++i) rf::Engine::Tick(1.0 / 60);
  calls.clear();
  disabled->SetEnabled(true);
  calls.clear();
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadEmpty) {
  rf::Object* parent = rf::SceneManager::Persistent().CreateObject("parent");
  rf::Object* child = parent->CreateChild("child");
  child->AddComponent<Probe>("c");
  rf::Ref<rf::Object> childRef(child);
  rf::Engine::Tick(1.0 / 60);
  calls.clear();

  rf::Object::Destroy(parent);
  EXPECT_TRUE(childRef);  // still there until the frame ends
  rf::Engine::Tick(1.0 / 60);
  EXPECT_FALSE(childRef);
  // Marked objects take no more updates; they are torn down when the frame ends.
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

// Turns another object on from its Update.
class Switcher : public rf::Component {
 public:
  rf::Object* target = nullptr;

 protected:
  void Update() override {
    if (target) target->SetActive(true);
    target = nullptr;
  }
};

TEST_F(LifecycleTest, ChangesDuringAFrameReachTheLaterPhasesOfThatFrame) {
  rf::Object* sleeper = rf::SceneManager::Persistent().CreateObject("sleeper");
  sleeper->AddComponent<Probe>("s");
  rf::Engine::Tick(1.0 / 60);  // started
  sleeper->SetActive(false);
  rf::Engine::Tick(1.0 / 60);  // the frame loop now keeps a list without it
  auto* switcher = rf::SceneManager::Persistent().CreateObject("switcher")->AddComponent<Switcher>();
  rf::Engine::Tick(1.0 / 60);  // the switcher starts
  calls.clear();
  switcher->target = sleeper;
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"s.OnEnable", "s.LateUpdate"}));
  calls.clear();
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"s.Update", "s.LateUpdate"}));
}

// Whatever the order of the two in the hierarchy, and whether its object is switched on or the
// component itself is enabled, a started component switched on by another's Update misses that
// Update pass and is called from the next pass on; switched off, it is skipped at once.
struct SwitchCase {
  const char* name;
  bool targetFirst;  // the switched component comes before the switcher in the hierarchy
  bool byEnable;     // SetEnabled on the component instead of SetActive on its object
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class Toggler : public rf::Component {
 public:
  rf::Object* object = nullptr;
  rf::Component* component = nullptr;
  bool on = true;

 protected:
  void Update() override {
    if (object) object->SetActive(on);
    if (component) component->SetEnabled(on);
    object = nullptr;
    component = nullptr;
  }
};

class SwitchOrderTest : public LifecycleTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchOrderTest, ASwitchInAPassCountsFromTheNextPass) {
  const SwitchCase& c = GetParam();
  rf::Scene& scene = rf::SceneManager::Persistent();
  rf::Object* target = nullptr;
  Toggler* toggler = nullptr;
  if (c.targetFirst) target = scene.CreateObject("target");
  toggler = scene.CreateObject("toggler")->AddComponent<Toggler>();
  if (!c.targetFirst) target = scene.CreateObject("target");
  auto* probe = target->AddComponent<Probe>("s");
  rf::Engine::Tick(1.0 / 60);  // everything started
  auto switchOff = [&] { c.byEnable ? probe->SetEnabled(false) : target->SetActive(false); };
  switchOff();
  rf::Engine::Tick(1.0 / 60);
  calls.clear();
  if (c.byEnable) {
    toggler->component = probe;
  } else {
    toggler->object = target;
  }
  toggler->on = true;
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"s.OnEnable", "s.LateUpdate"}));
  calls.clear();
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"s.Update", "s.LateUpdate"}));
  calls.clear();
  toggler->on = false;
  if (c.byEnable) {
    toggler->component = probe;
  } else {
    toggler->object = target;
  }
  rf::Engine::Tick(1.0 / 60);
  std::vector<std::string> off = {"s.OnDisable"};
  if (c.targetFirst) off.insert(off.begin(), "s.Update");  // called before the switch
  EXPECT_EQ(calls, off);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SwitchOrderTest,
    testing::Values(SwitchCase{"ObjectBefore", true, false}, SwitchCase{"ObjectAfter", false, false},
                    SwitchCase{"ComponentBefore", true, true}, SwitchCase{"ComponentAfter", false, true}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// The frame loop calls each pass only on types that override it; an override anywhere between
// Component and the type counts, a private one too.
class UpdatesInBase : public rf::Component {
 protected:
  void Update() override { calls.push_back("base.Update"); }
};
class InheritsUpdate : public UpdatesInBase {};
class LateOnly : public rf::Component {
 protected:
  void LateUpdate() override { calls.push_back("late.LateUpdate"); }
};
class PrivateFixed : public rf::Component {
  void FixedUpdate() override { calls.push_back("fixed.FixedUpdate"); }
};

TEST_F(LifecycleTest, EachPassReachesEveryOverrideWhereverItIsDeclared) {
  rf::Scene& scene = rf::SceneManager::Persistent();
  scene.CreateObject("inherits")->AddComponent<InheritsUpdate>();
  scene.CreateObject("late")->AddComponent<LateOnly>();
  scene.CreateObject("fixed")->AddComponent<PrivateFixed>();
  rf::Engine::Tick(rf::Time::FixedDeltaTime());
  calls.clear();
  rf::Engine::Tick(rf::Time::FixedDeltaTime());
  EXPECT_EQ(calls, (std::vector<std::string>{"base.Update", "fixed.FixedUpdate", "late.LateUpdate"}));
}

// Destroys another object's component at once from its Update (tests and unloads do).
class Remover : public rf::Component {
 public:
  rf::Component* victim = nullptr;

 protected:
  void Update() override {
    if (victim) rf::Object::DestroyImmediate(victim);
    victim = nullptr;
  }
};

TEST_F(LifecycleTest, AComponentFreedEarlierInAPassIsNotCalledLaterInIt) {
  rf::Scene& scene = rf::SceneManager::Persistent();
  auto* remover = scene.CreateObject("remover")->AddComponent<Remover>();
  rf::Object* target = scene.CreateObject("target");
  auto* victim = target->AddComponent<Probe>("v");
  target->AddComponent<Probe>("w");
  rf::Engine::Tick(1.0 / 60);
  calls.clear();
  remover->victim = victim;
  rf::Engine::Tick(1.0 / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"v.OnDisable", "v.OnDestroy", "w.Update", "w.LateUpdate"}));
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryAncestorAndNewParents) {
  rf::Scene& scene = rf::SceneManager::Persistent();
  rf::Object* top = scene.CreateObject("top");
  rf::Object* middle = top->CreateChild("middle");
  rf::Object* leaf = middle->CreateChild("leaf");
  rf::Object* off = scene.CreateObject("off");
  off->SetActive(false);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  top->SetActive(false);
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  EXPECT_FALSE(middle->ActiveInHierarchy());
  top->SetActive(true);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  leaf->SetParent(off);
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  leaf->SetParent(nullptr);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  leaf->SetParent(off);  // from a root, too
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  leaf->SetParent(nullptr);
  middle->SetActive(false);
  middle->SetActive(false);
  EXPECT_FALSE(middle->ActiveInHierarchy());
  // Setting the flag an object already has is no change: the frame loop keeps its lists.
  uint64_t version = rf::StructureVersion::Current();
  top->SetActive(true);
  middle->SetActive(false);
  EXPECT_EQ(rf::StructureVersion::Current(), version);
  rf::Object::DestroyImmediate(top);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
}

TEST_F(LifecycleTest, TransformHierarchyComposesPositionRotationAndScale) {
  rf::Object* parent = rf::SceneManager::Persistent().CreateObject("parent");
  parent->SetLocalPosition({10, 0});
  parent->SetLocalRotation(90);
  parent->SetLocalScale({2, 2});
  rf::Object* child = parent->CreateChild("child");
  child->SetLocalPosition({1, 0});
  EXPECT_NEAR(child->Position().x, 10, 1e-4);
  EXPECT_NEAR(child->Position().y, 2, 1e-4);
  child->SetPosition({0, 0});
  EXPECT_NEAR(child->Position().x, 0, 1e-4);
  EXPECT_NEAR(child->Position().y, 0, 1e-4);
  child->SetParent(nullptr, true);
  EXPECT_NEAR(child->Position().x, 0, 1e-4);
  EXPECT_FLOAT_EQ(child->Rotation(), 90);
}

}  // namespace
