/*
 * Checks when the engine calls component hooks, and what destruction, activation, errors and a
 * scene change do to objects. Recorder components and the Ticker coroutine append tagged strings
 * to the shared gCalls, while the fixture's game supplies the frames. A typical test builds
 * objects, clears gCalls to drop the calls made during setup, steps the game and compares the
 * whole list, so an extra, missing or misplaced call fails it. Hooks that run inside a call such
 * as AddComponent show up before any Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

std::vector<std::string> gCalls;

class Recorder : public engine::Component {
 public:
  // The tag prefixes each entry, so one list can show how the hooks of several components
  // interleave.
  explicit Recorder(std::string tag = "r") : mTag(std::move(tag)) {}
  void Awake() override { gCalls.push_back(mTag + ".Awake"); }
  void OnEnable() override { gCalls.push_back(mTag + ".OnEnable"); }
  void Start() override { gCalls.push_back(mTag + ".Start"); }
  void Update() override {
    gCalls.push_back(mTag + ".Update");
    // The entry is written before the callback runs, so an Update that throws or destroys
    // something is still recorded.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { gCalls.push_back(mTag + ".LateUpdate"); }
  void OnDisable() override { gCalls.push_back(mTag + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(mTag + ".OnDestroy"); }
  std::function<void()> onUpdate;

 private:
  std::string mTag;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture, and so a new game, for each test, but gCalls is global and would
  // carry over entries from the previous test.
  void SetUp() override { gCalls.clear(); }
  vhtest::TestGame game;
};

// Never returns by itself: it records one entry per resume until the engine stops it. The tag is
// taken by value so that it lives in the coroutine's own frame; a reference to the caller's
// temporary would dangle after the first wait.
engine::Task Ticker(std::string tag) {
  for (;;) {
    gCalls.push_back(tag + ".task");
    co_await engine::NextFrame{};
  }
}

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
  auto* go = engine::GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  // Awake and OnEnable run inside AddComponent on an active object, whereas Start waits for the
  // first frame.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  gCalls.clear();
  engine::StartCoroutine(r, Ticker("a"));  // runs at once up to its first wait
  game.Step();
  // The first a.task comes from StartCoroutine, before the step. The second is the resume within
  // the frame, which falls between Update and LateUpdate.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.task", "a.Start", "a.Update", "a.task", "a.LateUpdate"}));
  gCalls.clear();
  engine::Destroy(go);
  game.Step();  // the frame still runs it; the teardown comes after the late updates
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update", "a.task", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, DereferencingAHandleToADestroyedObjectNeverReachesIt) {
  auto* go = engine::GameObject::Create("gone");
  engine::Ref<Recorder> weak(go->AddComponent<Recorder>("g"));
  EXPECT_EQ(&*weak, weak.get());
  engine::Destroy(go);
  game.Step();
  // Stops the test here if the handle is still set, because the checks below only make sense for a
  // dead one.
  ASSERT_FALSE(weak);
#ifdef NDEBUG
  // With NDEBUG the dereference throws; without it the process ends with a message, which
  // EXPECT_DEATH observes in a child process. The cast to void discards the unused result.
  EXPECT_THROW(static_cast<void>(*weak), engine::DeadReferenceError);
#else
  EXPECT_DEATH(static_cast<void>(*weak), "dereferenced a handle to a destroyed object");
#endif
}

// Destroys another object from its OnDestroy, at once.
class Taker : public engine::Component {
 public:
  // A plain pointer, which does not turn null when its object goes. The target must still exist
  // when OnDestroy runs, since IsAlive is called on it.
  engine::GameObject* target = nullptr;
  void OnDestroy() override {
    gCalls.push_back(std::string("taker.OnDestroy, target ") + (target && target->IsAlive() ? "alive" : "gone"));
    if (target) engine::DestroyImmediate(target);
  }
};

TEST_F(LifecycleTest, ManyObjectsDestroyedInOneFrameGoInTurnAndLeaveTheTree) {
  auto* first = engine::GameObject::Create("first");
  first->AddComponent<Recorder>("first");
  auto* parent = engine::GameObject::Create("parent");
  auto* child = engine::GameObject::Create("child", parent);
  child->AddComponent<Recorder>("child");
  parent->AddComponent<Recorder>("parent");
  // Taker records nothing but OnDestroy, so it is absent from the Update and LateUpdate entries
  // expected below.
  auto* taker = engine::GameObject::Create("taker")->AddComponent<Taker>();
  auto* victim = engine::GameObject::Create("victim");
  victim->AddComponent<Recorder>("victim");
  auto* keeper = engine::GameObject::Create("keeper");
  taker->target = victim;
  std::vector<engine::GameObject*> siblings;
  for (int i = 0; i < 50; ++i) siblings.push_back(engine::GameObject::Create("sibling" + std::to_string(i), keeper));
  // Lets every Start run now, so that the list below holds only one ordinary frame and the
  // teardown.
  game.Step();
  gCalls.clear();

  engine::Destroy(first);
  // The child is marked before its parent, which would take it down as well; its hooks must still
  // appear just once.
  engine::Destroy(child);
  engine::Destroy(parent);
  engine::Destroy(taker->gameObject());
  for (int i = 0; i < 50; i += 2) engine::Destroy(siblings[static_cast<size_t>(i)]);
  game.Step();

  // Updates follow the order in which the components were added: child's Recorder came before
  // parent's, though its object was created later. Teardown follows the order of the Destroy
  // calls. The victim was never marked; it goes down inside the taker's OnDestroy, so its entries
  // come directly after that one.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"first.Update", "child.Update", "parent.Update", "victim.Update",
                                              "first.LateUpdate", "child.LateUpdate", "parent.LateUpdate",
                                              "victim.LateUpdate", "first.OnDisable", "first.OnDestroy",
                                              "child.OnDisable", "child.OnDestroy", "parent.OnDisable",
                                              "parent.OnDestroy", "taker.OnDestroy, target alive", "victim.OnDisable",
                                              "victim.OnDestroy"}));
  std::vector<std::string> roots;
  for (const auto& root : game.world().roots()) roots.push_back(root->name());
  EXPECT_EQ(std::count(roots.begin(), roots.end(), "keeper"), 1);
  for (const char* gone : {"first", "parent", "taker", "victim"})
    EXPECT_EQ(std::count(roots.begin(), roots.end(), gone), 0) << gone;
  ASSERT_EQ(keeper->children().size(), 25u);
  // The even indexes 0 to 48 were destroyed, which leaves 25 of 50. The survivors keep their
  // order: i = 0 is sibling1 and i = 24 is sibling49.
  for (size_t i = 0; i < 25; ++i) EXPECT_EQ(keeper->children()[i]->name(), "sibling" + std::to_string(2 * i + 1));
}

TEST_F(LifecycleTest, DestroyInUpdateIsDeferredToTheFrameEnd) {
  auto* victim = engine::GameObject::Create("victim");
  auto* victimRec = victim->AddComponent<Recorder>("v");
  // The handle points to the component while Destroy is given its object, so this also shows that
  // a component's handle ends with its owner.
  engine::Ref<Recorder> weak(victimRec);
  auto* killer = engine::GameObject::Create("killer")->AddComponent<Recorder>("k");
  engine::StartCoroutine(victimRec, Ticker("v"));
  game.Step();
  gCalls.clear();

  // Acts in one frame only: it clears itself, so the killer merely records in the later step.
  killer->onUpdate = [&] {
    engine::Destroy(victim);
    EXPECT_TRUE(weak);  // still there until the frame ends
    killer->onUpdate = nullptr;
  };
  game.Step();
  EXPECT_FALSE(weak);
  EXPECT_EQ(game.world().FindRoot("victim"), nullptr);
  // The victim updated (it came first), the killer marked it, the rest of the frame still ran.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"v.Update", "k.Update", "v.task", "v.LateUpdate", "k.LateUpdate",
                                              "v.OnDisable", "v.OnDestroy"}));
  gCalls.clear();
  game.Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"k.Update", "k.LateUpdate"}));  // its task stopped
}

// The parent leads in Start, Update and LateUpdate because its component was added first, but
// teardown finishes the child before the parent's OnDisable. Destroy is called before the first
// frame, and both still get their Start in it.
TEST_F(LifecycleTest, ChildrenAreTornDownFirst) {
  auto* parent = engine::GameObject::Create("p");
  parent->AddComponent<Recorder>("p");
  auto* child = engine::GameObject::Create("c", parent);
  child->AddComponent<Recorder>("c");
  gCalls.clear();
  engine::Destroy(parent);
  game.Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate",
                                              "c.LateUpdate", "c.OnDisable", "c.OnDestroy", "p.OnDisable",
                                              "p.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForAwakeAndDisabledComponentsGetNoUpdate) {
  auto* parent = engine::GameObject::Create("p");
  // Switched off before the child exists, so the child is active by its own flag yet inactive
  // through its parent, and AddComponent holds back even Awake.
  parent->SetActive(false);
  auto* child = engine::GameObject::Create("c", parent);
  auto* r = child->AddComponent<Recorder>("c");
  game.Step();
  EXPECT_TRUE(gCalls.empty());
  parent->SetActive(true);
  // The held-back hooks run inside SetActive, without a step.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  gCalls.clear();
  // Disabled before its first frame, so Start has not run yet and stays owed.
  r->SetEnabled(false);
  game.Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable"}));
  gCalls.clear();
  r->SetEnabled(true);
  game.Step();
  // Start arrives in the first frame in which the component is enabled. Awake is not repeated, but
  // OnEnable is.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingTheHostStopsItsTasks) {
  auto* go = engine::GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  engine::StartCoroutine(r, Ticker("a"));
  go->SetActive(false);
  go->SetActive(true);  // back on within the frame: the task stays stopped
  // Starting the task already recorded one a.task, which has to go before the count below can
  // expect zero.
  gCalls.clear();
  game.Step();
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "a.task"), 0);
}

TEST_F(LifecycleTest, StartingATaskOnAnInactiveObjectLogsAndRunsNothing) {
  vhtest::LogCapture log;
  auto* go = engine::GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  go->SetActive(false);
  gCalls.clear();
  auto handle = engine::StartCoroutine(r, Ticker("a"));
  EXPECT_FALSE(handle.IsRunning());
  // Ticker records an entry before its first wait, so an empty list shows that its body was never
  // entered.
  EXPECT_TRUE(gCalls.empty());
  EXPECT_TRUE(log.Contains("Coroutine couldn't be started"));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
  vhtest::LogCapture log;
  auto* a = engine::GameObject::Create("a")->AddComponent<Recorder>("a");
  engine::GameObject::Create("b")->AddComponent<Recorder>("b");
  // Component a was added before b and updates first, so b.Update can only appear if the frame
  // carries on after the throw.
  a->onUpdate = [] { throw std::runtime_error("boom"); };
  game.Step();
  EXPECT_EQ(log.CountOfType(engine::LogType::Exception), 1);
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "b.Update"), gCalls.end());
}

TEST_F(LifecycleTest, ObjectsKeptOnLoadSurviveSceneChange) {
  auto* kept = engine::GameObject::Create("kept");
  auto* keptChild = engine::GameObject::Create("child", kept);
  engine::GameObject::Create("scene");
  engine::DontDestroyOnLoad(keptChild);  // keeps the whole root
  game.world().DestroySceneObjects();
  // The step lets any removal left to the frame end finish before the roots are counted.
  game.Step();
  ASSERT_EQ(game.world().roots().size(), 1u);
  EXPECT_EQ(game.world().roots()[0]->name(), "kept");
}

}  // namespace

namespace {

// Kept outside Releaser because it is read after that component is gone. It starts false, so the
// test also fails if OnDestroy never runs.
bool gChildAliveAtDestroy = false;

class Releaser : public engine::Component {
 public:
  engine::Ref<Recorder> child;
  // The handle is tested first, and the && keeps a dead one from being dereferenced.
  void OnDestroy() override { gChildAliveAtDestroy = static_cast<bool>(child) && child->gameObject() != nullptr; }
};

// Children get their OnDestroy before their parent, yet the parent's OnDestroy must still reach
// the child through its handle. Handles may therefore go null only once the hooks of the whole
// group have run.
TEST_F(LifecycleTest, ObjectsGoingDownTogetherAreStillReachableInOnDestroy) {
  auto* parent = engine::GameObject::Create("p");
  auto* releaser = parent->AddComponent<Releaser>();
  releaser->child = engine::GameObject::Create("c", parent)->AddComponent<Recorder>("c");
  engine::Ref<Releaser> weak(releaser);
  // Completes within the call, so the handle can be checked without a step.
  game.world().DestroyImmediate(parent);
  EXPECT_FALSE(weak);
  EXPECT_TRUE(gChildAliveAtDestroy);
}

}  // namespace
