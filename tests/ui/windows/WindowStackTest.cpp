/*
 * Checks how window stacks order, hide, close and release their windows, and how opening and
 * closing them loads and unloads bundles. Each test opens windows from two small bundles written
 * by the test class, acts on them, and compares the journal, the visible labels or the loaded
 * bundles with what is expected. Destroyed objects are given a game step before their effects are
 * read, and the journal is cleared just before the action under test so that earlier openings do
 * not show in it.
 */
#include <gmock/gmock.h>

#include "platform/object/World.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/sound/SoundManager.h"

namespace {

using ::testing::ElementsAre;
using vhtest::RecordingWindow;

// Templates cover the combinations of the full-screen and HUD flags. FullA, FullB and FullHud
// carry the labels A, B and Hud, so the journal and Visible show those labels and not the template
// names. NoBase has no components, and ui_achievement serves as the sub group.
class WindowStackTest : public vhtest::WindowFixture {
 protected:
  WindowStackTest() {
    WriteBundle("ui_test", {{"A", WindowJson("A")},
                            {"B", WindowJson("B")},
                            {"C", WindowJson("C")},
                            {"FullA", WindowJson("A", true)},
                            {"FullB", WindowJson("B", true)},
                            {"Hud", WindowJson("Hud", false, true)},
                            {"FullHud", WindowJson("Hud", true, true)},
                            {"NoBase", R"({"name": "NoBase", "rect": {}})"}});
    WriteBundle("ui_achievement", {{"Badge", R"({"name": "Badge"})"}});
  }
  std::vector<std::string>& journal() { return RecordingWindow::Journal(); }
};

// Ids come from one running count: Top takes 2, Bottom 3, the fixture's stack 4 and the next one
// 5. Passing true makes the new stack the active one.
TEST_F(WindowStackTest, StacksAreNumberedTopBottomThenActive) {
  EXPECT_EQ(windows->TopWindowStack()->Id(), 2);
  EXPECT_EQ(windows->BottomWindowStack()->Id(), 3);
  EXPECT_EQ(active->Id(), 4);
  EXPECT_EQ(active->gameObject()->name(), "WindowStack4");
  vh::WindowStack* next = windows->CreateWindowStack(true);
  EXPECT_EQ(next->Id(), 5);
  EXPECT_EQ(windows->ActiveWindowStack(), next);
}

TEST_F(WindowStackTest, OpeningAndClosingTellTheWindowsInOrder) {
  engine::GameObject* b = active->CreateWindow("B", "test", {std::string("x")});
  active->CreateWindow("C", "test", {});
  // Opening C tells B that it is covered only after C has appeared. Both windows see no stack
  // while OnCreated runs.
  EXPECT_THAT(journal(), ElementsAre("B:OnCreated(1,unset)", "B:OnAppearance", "C:OnCreated(0,unset)", "C:OnAppearance",
                                     "B:OnDisappearance"));
  journal().clear();
  engine::Destroy(b);  // not the top: the top is told again
  game.Step();
  EXPECT_THAT(journal(), ElementsAre("B:OnClosed", "C:OnAppearance"));
  ASSERT_EQ(active->Stack().size(), 1u);
  EXPECT_EQ(active->Stack()[0].mWindowName, "C");
  // The stack that was unset during OnCreated is set once the window is open.
  EXPECT_EQ(active->Stack()[0].mWindowInstantiate->WindowStack(), active);
}

// The topmost full-screen window and everything above it stay active, and everything below is
// switched off. With A, FullB, C that leaves B and C; with FullA, FullB, C the upper full screen
// decides, so A is hidden.
TEST_F(WindowStackTest, WindowsUnderTheTopmostFullScreenWindowAreHidden) {
  struct Case {
    const char* name;
    std::vector<const char*> templates;
    std::vector<std::string> visible;
  };
  const Case cases[] = {
      {"full screen at the bottom", {"FullA", "B", "C"}, {"A", "B", "C"}},
      {"full screen in the middle", {"A", "FullB", "C"}, {"B", "C"}},
      {"full screen on top", {"A", "B", "FullA"}, {"A"}},
      {"two full screens", {"FullA", "FullB", "C"}, {"B", "C"}},
  };
  for (const Case& c : cases) {
    // Each case gets its own stack, so windows left open by the case before do not count.
    vh::WindowStack* stack = windows->CreateWindowStack(true);
    game.Step();
    for (const char* name : c.templates) stack->CreateWindow(name, "test", {});
    EXPECT_EQ(Visible(stack), c.visible) << c.name;
  }
}

// Closing C makes FullB the top again, so it is told OnAppearance, but A lies under a full-screen
// window and must not come back.
TEST_F(WindowStackTest, ClosingTheTopUnderAFullScreenWindowKeepsTheOnesBelowHidden) {
  active->CreateWindow("A", "test", {});
  active->CreateWindow("FullB", "test", {});
  engine::GameObject* c = active->CreateWindow("C", "test", {});
  journal().clear();
  engine::Destroy(c);
  game.Step();
  EXPECT_THAT(journal(), ElementsAre("C:OnClosed", "B:OnAppearance"));
  EXPECT_THAT(Visible(active), ElementsAre("B"));
}

// The first press passes Hud on the Top stack and FullHud on the active one, and reaches B
// although B is hidden. FullHud is then still the active stack's top and is told again, which is
// the "Hud:OnAppearance" entry.
TEST_F(WindowStackTest, BackKeyGoesTopThenActiveThenBottomPassingHudWindows) {
  vh::WindowStack* top = windows->TopWindowStack();
  vh::WindowStack* bottom = windows->BottomWindowStack();
  bottom->CreateWindow("A", "test", {});
  active->CreateWindow("B", "test", {});
  active->CreateWindow("FullHud", "test", {});  // hides B, which still takes the key
  top->CreateWindow("Hud", "test", {});
  EXPECT_THAT(Visible(active), ElementsAre("Hud"));
  journal().clear();

  BackKey();
  EXPECT_THAT(journal(), ElementsAre("B:OnBackClick", "B:OnClosed", "Hud:OnAppearance"));
  journal().clear();
  BackKey();  // only HUD windows on the Top and active stacks: the Bottom stack's window
  EXPECT_THAT(journal(), ElementsAre("A:OnBackClick", "A:OnClosed"));
  journal().clear();
  BackKey();  // nothing eligible left
  EXPECT_TRUE(journal().empty());
  // The two windows left are the HUD ones, one on each stack; the back key never closes them here.
  EXPECT_EQ(active->Stack().size(), 1u);
  EXPECT_EQ(top->Stack().size(), 1u);
}

// "Test" and "test" must count towards the same bundle, ui_test, or one close would unload it
// under the other window or leave it loaded. The sub group list keeps the caller's spelling even
// though the bundle is ui_achievement.
TEST_F(WindowStackTest, BundleReferencesBalanceOverOpenAndCloseWithSubAndMixedCaseGroups) {
  engine::GameObject* first = active->CreateWindow("A", "Test", {});
  engine::GameObject* second = active->CreateWindow("B", "test", std::vector<std::string>{"Achievement"}, {});
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(Loaded("ui_test"));
  EXPECT_TRUE(Loaded("ui_achievement"));
  EXPECT_THAT(*second->GetComponent<vh::WindowBase>()->SubGroupName, ElementsAre("Achievement"));
  EXPECT_EQ(first->GetComponent<vh::WindowBase>()->GroupName(), "ui_test");

  engine::Destroy(second);
  game.Step();
  EXPECT_FALSE(Loaded("ui_achievement"));
  EXPECT_TRUE(Loaded("ui_test"));  // still held by the first window
  engine::Destroy(first);
  game.Step();
  EXPECT_FALSE(Loaded("ui_test"));
}

// Each case fails at a different stage: finding the template, finding the window component, and
// OnCreated returning false. All must return null, log the reason and leave no entry, child object
// or sub group reference.
TEST_F(WindowStackTest, AFailedOpeningGivesItsReferencesBackAndLeavesNothingBehind) {
  struct Case {
    const char* name;
    const char* window;
    vh::WindowParams params;
    const char* log;
  };
  const Case cases[] = {
      {"missing template", "Nope", {}, "WindowName is not exist: Nope"},
      {"no window component", "NoBase", {}, "There is not WindowBase on Window."},
      {"refused parameters", "A", {std::string("reject")}, "Window refused its parameters: A"},
  };
  // The keeper holds ui_test loaded throughout, so within the loop only ui_achievement can show a
  // leaked reference. Once the keeper is gone, ui_test must unload too, which proves that no
  // failed opening kept a reference to it.
  engine::GameObject* keeper = windows->TopWindowStack()->CreateWindow("C", "test", {});
  for (const Case& c : cases) {
    log.Clear();
    EXPECT_EQ(active->CreateWindow(c.window, "test", std::vector<std::string>{"achievement"}, c.params), nullptr) << c.name;
    EXPECT_TRUE(log.Contains(c.log)) << c.name;
    game.Step();
    EXPECT_TRUE(active->Stack().empty()) << c.name;
    EXPECT_TRUE(active->gameObject()->children().empty()) << c.name;
    EXPECT_FALSE(Loaded("ui_achievement")) << c.name;
  }
  engine::Destroy(keeper);
  game.Step();
  EXPECT_FALSE(Loaded("ui_test"));

  // The stack goes on working.
  active->CreateWindow("A", "test", {});
  journal().clear();
  BackKey();
  EXPECT_THAT(journal(), ElementsAre("A:OnBackClick", "A:OnClosed"));
}

// An adopted window is an existing object handed to the stack instead of being made from a bundle.
// Release hides it at once, with no step in between, and raises the release event but not the one
// for the last window closing.
TEST_F(WindowStackTest, ReleasingAStackWithOnlyAnOutBuildWindowHidesIt) {
  engine::GameObject* adopted = engine::GameObject::CreateUI("Adopted", active->gameObject());
  adopted->AddComponent<RecordingWindow>()->Label = "Out";
  ASSERT_EQ(active->CreateWindow(adopted, {}), adopted);
  // The counters are shared because the handlers stay on the stack, which outlives this test body.
  auto emptied = std::make_shared<int>(0);
  auto released = std::make_shared<int>(0);
  active->PrimitiveWindowCloseEvent.Add([emptied](vh::WindowStack*) { ++*emptied; });
  active->ReleaseWindowStackEvent.Add([released](vh::WindowStack*) { ++*released; });
  active->Release();
  EXPECT_FALSE(adopted->activeSelf());
  EXPECT_EQ(*released, 1);
  EXPECT_EQ(*emptied, 0);
}

// An adopted window whose closing hook closes it again through its stack.
class SelfClosingWindow : public RecordingWindow {
 public:
  void OnClosed() override {
    RecordingWindow::OnClosed();
    if (mClosing) return;
    // Set before the nested call, because DestroyWindow comes back into this hook; without the
    // flag the two would call each other without end.
    mClosing = true;
    WindowStack()->DestroyWindow(gameObject());
  }

 private:
  bool mClosing = false;
};

TEST_F(WindowStackTest, DestroyingAnAdoptedWindowWhoseHookClosesItLeavesTheRestOfTheStack) {
  active->CreateWindow("A", "test", {});
  engine::GameObject* adopted = engine::GameObject::CreateUI("Adopted", active->gameObject());
  adopted->AddComponent<SelfClosingWindow>()->Label = "Out";
  ASSERT_EQ(active->CreateWindow(adopted, {}), adopted);
  auto closed = std::make_shared<int>(0);
  active->WindowCloseEvent.Add([closed](engine::GameObject*, vh::WindowStack*) { ++*closed; });

  active->DestroyWindow(adopted);

  ASSERT_EQ(active->Stack().size(), 1u);
  EXPECT_EQ(active->Stack().front().mWindowName, "A");
  EXPECT_FALSE(adopted->activeSelf());
  // DestroyWindow runs twice, once from the test and once from the hook, and the close event is
  // expected for both. The nested call must still not take A off the stack.
  EXPECT_EQ(*closed, 2);
}

TEST_F(WindowStackTest, DelayDestroyWindowWaitsScaledTime) {
  engine::GameObject* a = active->CreateWindow("A", "test", {});
  windows->DelayDestroyWindow(a->GetComponent<vh::WindowBase>(), 1.0f);
  engine::Time::SetTimeScale(0.0f);
  game.StepSeconds(2.0);
  EXPECT_EQ(active->Stack().size(), 1u);
  engine::Time::SetTimeScale(1.0f);
  game.StepSeconds(1.1);
  EXPECT_TRUE(active->Stack().empty());
}

// The helper is given when a window is created, so one opened before the sound manager exists has
// none. Later ones use their own bundle group, "ui_test" for "Test", and the manager's UI sound
// group.
TEST_F(WindowStackTest, AWindowPlaysItsSoundsFromItsOwnBundleGroupOnceASoundManagerExists) {
  engine::GameObject* before = active->CreateWindow("A", "Test", {});
  EXPECT_EQ(before->GetComponent<vh::WindowBase>()->SoundHelper, nullptr);

  auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<vh::SoundManager>();
  sounds->Initial();
  engine::GameObject* after = active->CreateWindow("B", "Test", {});
  const auto& helper = after->GetComponent<vh::WindowBase>()->SoundHelper;
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->groupName(), "ui_test");
  EXPECT_EQ(helper->soundGroup(), sounds->UI().get());
}

}  // namespace
