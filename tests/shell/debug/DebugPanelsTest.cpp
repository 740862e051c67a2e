/*
 * Covers the debug panels: whether they are registered, how the experience window follows the
 * player record, and which lines the small check components log. The window is assembled by hand
 * with its texts, slider and buttons, and OnCreated has to run before its display can be read.
 * Taps go straight to the Click event, and the checks read either the widgets or the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/StartScene.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "shell/debug/DebugExpWindow.h"
#include "shell/debug/TestComponents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"
#include "ui/input/DynamicEventGameObject.h"

namespace {

#if defined(VH_DEBUG_TOOLS)
// Mirrors the build setting, so the same test demands the panels in a build with debug tools and
// demands their absence in one without.
constexpr bool kDebugTools = true;
#else
constexpr bool kDebugTools = false;
#endif

TEST(DebugPanelsTest, TheGameRegistersThePanelsOnlyWithTheDebugToolsSetting) {
  engine::Registry registry;
  vh::app::RegisterGameComponents(registry);
  for (const char* type : {"DebugExpWindow", "Test1", "Test2", "TestEvent", "TestTranfromChange", "test3", "test4"})
    EXPECT_EQ(registry.FindComponent(type) != nullptr, kDebugTools) << type;
  // An ordinary window must be registered under either setting, which shows that the missing
  // panels are not due to an empty registry.
  EXPECT_NE(registry.FindComponent("MainWindow"), nullptr);
}

class DebugExpWindowTest : public ::testing::Test {
 protected:
  // Fills in the references the window works with. The game and player worlds are members, so they
  // already exist when this body creates objects.
  DebugExpWindowTest() {
    engine::GameObject* object = engine::GameObject::CreateUI("DebugExpWindow");
    window = object->AddComponent<vh::DebugExpWindow>();
    window->ExpText = engine::GameObject::CreateUI("Exp", object)->AddComponent<engine::Text>();
    window->LevelText = engine::GameObject::CreateUI("Level", object)->AddComponent<engine::Text>();
    window->ExpSlider = engine::GameObject::CreateUI("Bar", object)->AddComponent<engine::Slider>();
    window->Add10 = vh::DynamicEventGameObject::Get(engine::GameObject::CreateUI("Add10", object));
    window->Add100 = vh::DynamicEventGameObject::Get(engine::GameObject::CreateUI("Add100", object));
  }
  // Invokes Click directly, without the press and release that a real tap sends first.
  void Tap(vh::DynamicEventGameObject* control) {
    engine::PointerEventData tap;
    control->Click.Invoke(tap);
  }

  vhtest::TestGame game;
  vhtest::PlayerTestWorld players;
  vh::DebugExpWindow* window = nullptr;
};

TEST_F(DebugExpWindowTest, ShowsTheExperienceOfTheLevelAndAddsToIt) {
  ASSERT_TRUE(window->OnCreated({}));
  EXPECT_EQ(window->ExpText->text(), "0/100");
  EXPECT_EQ(window->LevelText->text(), "1");
  Tap(window->Add10.get());
  EXPECT_EQ(window->ExpText->text(), "10/100");
  // The bar shows the share of the current level: 10 of 100 is 0.1.
  EXPECT_FLOAT_EQ(window->ExpSlider->value(), 0.1f);
  Tap(window->Add100.get());  // 110: level 2 with 10 of its 200
  EXPECT_EQ(window->LevelText->text(), "2");
  EXPECT_EQ(window->ExpText->text(), "10/200");
  window->OnUnlockAll();
  // The unlock is written to the player's record, not just to the window.
  EXPECT_TRUE(players.record().unlockAll);
}

TEST(TestComponentsTest, TheLogOnlyChecksWriteTheirLines) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  engine::GameObject* object = engine::GameObject::CreateUI("Checks");
  object->AddComponent<vh::test3>();
  object->AddComponent<vh::test4>();
  auto* events = object->AddComponent<vh::TestEvent>();
  game.Step();
  EXPECT_EQ(log.Count("count : 2"), 1);
  const std::vector<std::string> lines = log.Messages();
  // std::count compares whole lines, so a longer message that merely contains a b is not counted.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "b"), 1);  // the name of value 1
  EXPECT_EQ(log.Count("Awake"), 1);
  EXPECT_EQ(log.Count("Start"), 1);
  engine::PointerEventData tap;
  // The click needs no binding made by the test: the component listens on the same object, and
  // testb shows that the event arrived.
  vh::DynamicEventGameObject::Get(object)->Click.Invoke(tap);
  EXPECT_TRUE(events->testb);
  game.StepFrames(10);
  EXPECT_GT(events->testf, 0.0f);
  engine::Destroy(object);
  game.Step();
  EXPECT_EQ(log.Count("OnDestroy"), 1);
}

}  // namespace
