/*
 * Drives whole scene switches through the loading manager and looks at what is left afterwards.
 * One scene has a bundle and plays; the other has none and ends in the failed-load window. Each
 * test starts a switch, steps the game until the manager is idle, then reads the scene journal,
 * the window stack and the fakes' records.
 */
#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "platform/ui/InputDriver.h"
#include "scene/loading/SceneFailedLoadWindow.h"
#include "tests/core/switch/SwitchFakes.h"
#include "tests/scene/loading/SceneTargetFixture.h"

namespace vhtest {
namespace {

// Scenes reached through the loading switch itself, with a loading window that runs the real
// timeline and a main window that only records its opening.
class SceneSwitchTest : public SceneTargetFixture {
 protected:
  SceneSwitchTest() {
    vh::ServiceProvider<vh::ISwitchWindows>::Install([this] { return static_cast<vh::ISwitchWindows*>(&fakeWindows); });
    vh::ServiceProvider<vh::IHomeTargetFactory>::Install([this] { return static_cast<vh::IHomeTargetFactory*>(&home); });
    StartCatalogue({SceneRow(1, "park"), SceneRow(2, "nobundle")});
    scenes->SceneRoot = sceneRoot;
    // Only park gets a bundle, so a switch to scene 2 finds its row but cannot load it.
    WriteSceneBundle("park", {{"MainScene", SceneTemplate("MainScene", {"RecordingScene"})}});
  }
  ~SceneSwitchTest() override {
    // The providers hand out pointers to members of this fixture. They are cleared here because
    // members are destroyed right after the destructor body.
    vh::ServiceProvider<vh::ISwitchWindows>::Install(nullptr);
    vh::ServiceProvider<vh::IHomeTargetFactory>::Install(nullptr);
  }
  void FinishSwitch() {
    // The bound of 1800 steps turns a switch that never ends into a failed assertion instead of a
    // hang.
    for (int i = 0; i < 30 * 60 && loading->IsSwitching(); ++i) game.Step();
    ASSERT_FALSE(loading->IsSwitching());
    game.Step();
  }
  vh::SceneFailedLoadWindow* FailedWindow() {
    // An entry without a window instance is passed over, since a dynamic_cast of null gives null.
    for (const auto& info : windows->ActiveWindowStack()->Stack())
      if (auto* window = dynamic_cast<vh::SceneFailedLoadWindow*>(info.mWindowInstantiate.get())) return window;
    return nullptr;
  }

  switchtest::FakeWindows fakeWindows;
  switchtest::FakeTargets home;
};

TEST_F(SceneSwitchTest, ASceneSwitchPlaysTheSceneAndTheNextSwitchReleasesIt) {
  ASSERT_TRUE(loading->SwitchToScene(1));
  FinishSwitch();
  EXPECT_EQ(SceneJournal(), (std::vector<std::string>{"SceneInitial park park", "Do"}));
  ASSERT_TRUE(loading->SwitchToScene(2));
  FinishSwitch();
  // The journal is not cleared in between, so the second switch adds only the release and
  // destruction of park. Scene 2 adds nothing.
  EXPECT_EQ(SceneJournal(), (std::vector<std::string>{"SceneInitial park park", "Do", "Release", "Destroyed"}));
  EXPECT_EQ(scenes->GetSceneState("park"), vh::SceneManager::SceneLoadState::None);
  EXPECT_NE(FailedWindow(), nullptr);
}

TEST_F(SceneSwitchTest, AFailedLoadFreesTheSwitchAndItsWindowLeadsBackToTheSelectorOnce) {
  ASSERT_TRUE(loading->SwitchToScene(2));
  FinishSwitch();
  vh::SceneFailedLoadWindow* window = FailedWindow();
  ASSERT_NE(window, nullptr);
  // The reference turns false once the object is destroyed, so it can be tested after the window
  // has gone.
  engine::Ref<engine::GameObject> alive(window->gameObject());
  EXPECT_TRUE(sceneRoot->children().empty());

  window->OnBackClick();
  // The second click must not ask for another switch; the count of main windows below shows it.
  window->OnBackClick();
  // The way back starts between 0.9 and 1.1 seconds after the click.
  game.StepSeconds(0.9);
  EXPECT_FALSE(loading->IsSwitching());
  game.StepSeconds(0.2);
  EXPECT_TRUE(loading->IsSwitching());
  FinishSwitch();
  EXPECT_FALSE(alive);
  int mainWindows = 0;
  for (const auto& opened : fakeWindows.opened) mainWindows += opened.name == "MainWindow";
  EXPECT_EQ(mainWindows, 1);
  // The selector is asked for without the unlock display and for scene 0.
  ASSERT_FALSE(fakeWindows.opened.empty());
  EXPECT_EQ(std::any_cast<int>(fakeWindows.opened.back().params.at(0)), 0);
  EXPECT_FALSE(std::any_cast<bool>(fakeWindows.opened.back().params.at(1)));
}

}  // namespace
}  // namespace vhtest
