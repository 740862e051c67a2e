/*
 * Drives the permission dialogue from the first system request to its end, with a scripted plugin
 * giving the system's answers and a recording bridge catching intents. A test fills the script,
 * calls Run, then alternates between waiting out the message and tapping the rationale window. The
 * outcome is read from the two callback counters, the task state, the plugin's request list and
 * the log. Refusals lead to an explaining message, then to a rationale window, and a permanent
 * refusal goes straight to a rationale whose Grant opens the settings page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/switch/ServiceProvider.h"
#include "platform/android/AndroidIntent.h"
#include "platform/device/Application.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/Registry.h"
#include "selection/entry/IPermissionRequester.h"
#include "shell/permission/PermissionFlow.h"
#include "shell/permission/PermissionManager.h"
#include "shell/permission/PermissionRegistration.h"
#include "tests/support/android/RecordingAndroidBridge.h"
#include "tests/support/android/ScriptedPermissionPlugin.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/EmptyWindow.h"

namespace {

using Answer = vhtest::ScriptedPermissionPlugin::Answer;
using engine::RuntimePlatform;

// The world is declared first, so it exists before the plugin and bridge and outlives them. The
// counters add up over several Run calls in one test, so loops reset what they compare.
class PermissionFlowTest : public ::testing::Test {
 protected:
  PermissionFlowTest() {
    vh::RegisterPermissionComponents(engine::Registry::Default());
    engine::GameObject::Create("Permissions")->AddComponent<vh::PermissionManager>();
    host = engine::GameObject::Create("EntryWindow")->AddComponent<vh::EmptyWindow>();
  }

  // Starts the flow; granted and cancel count their calls.
  void Run(vh::AuthorizationKind kind, RuntimePlatform platform) {
    const vh::PermissionFlow flow(host->gameObject(), kind, platform);
    task = engine::StartCoroutine(host, flow.RequestPermission(vh::Action([this] { ++granted; }),
                                                               vh::Action([this] { ++cancelled; })));
    // Three frames let the request, its answer and a resulting window come through before the test
    // looks.
    world.game().StepFrames(3);
  }
  engine::GameObject* Window(const char* name) const { return world.Window(name); }
  void Tap(const char* control) {
    engine::GameObject* button = vhtest::SelectionWorld::Child(Window("PermissionWindow"), control);
    ASSERT_NE(button, nullptr) << control;
    engine::PointerEventData tap;
    // Invokes the Click event directly, without pointer down and up, then gives the flow three
    // frames to react.
    vh::DynamicEventGameObject::Get(button)->Click.Invoke(tap);
    world.game().StepFrames(3);
  }
  // Lets message 1434 close by itself.
  void WaitOutMessage() { world.game().StepSeconds(4); }

  vhtest::SelectionWorld world;
  vhtest::ScriptedPermissionPlugin plugin;
  vhtest::RecordingAndroidBridge bridge;
  vh::EmptyWindow* host = nullptr;
  engine::TaskHandle task;
  int granted = 0;
  int cancelled = 0;
};

TEST_F(PermissionFlowTest, GrantedAtOnceRunsGrantedOnceAndShowsNothing) {
  plugin.script = {Answer::Granted};
  Run(vh::AuthorizationKind::Microphone, RuntimePlatform::Android);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(cancelled, 0);
  // The task must end on its own; a flow still waiting after its callback would show here.
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(plugin.requests, (std::vector<std::string>{"android.permission.RECORD_AUDIO"}));
  EXPECT_EQ(Window("MsgBox"), nullptr);
  EXPECT_EQ(Window("PermissionWindow"), nullptr);
  EXPECT_EQ(world.log().Count("PermissionManager.RequestPermission: Microphone"), 1);
  EXPECT_EQ(world.log().Count("AndroidRequestPermission: android.permission.RECORD_AUDIO"), 1);
  EXPECT_EQ(world.log().Count("AndroidPermissionsManager.RequestPermission, Granted"), 1);
  EXPECT_EQ(world.log().Count("PermissionManager.GetSingleton().RequestPermission, resp: Granted"), 1);
}

TEST_F(PermissionFlowTest, RefusalsBeforeTheRationaleDependOnThePlatform) {
  struct Case {
    RuntimePlatform platform;
    int deniedMax;
    int requestsBeforeRationale;
  };
  // deniedMax is the limit the flow reports, the last column the requests really made. They differ
  // on desktop: with a limit of 0 one request is still made, since the rationale follows a
  // refusal. On Android the message closes, a second request is refused, and 2 of 2 brings the
  // rationale.
  const Case cases[] = {{RuntimePlatform::Android, 2, 2},
                        {RuntimePlatform::IPhonePlayer, 1, 1},
                        {RuntimePlatform::LinuxPlayer, 0, 1},
                        {RuntimePlatform::WindowsPlayer, 0, 1}};
  for (const Case& c : cases) {
    // Only the limit is read, so no host object is needed.
    EXPECT_EQ(vh::PermissionFlow(nullptr, vh::AuthorizationKind::WebCam, c.platform).DeniedMax(), c.deniedMax);
    // The plugin is shared by all cases, so its list is emptied to count each platform from zero.
    plugin.requests.clear();
    // More refusals than any platform here uses up, so one request too many would be refused as
    // well and show in the count.
    plugin.script = {Answer::Denied, Answer::Denied, Answer::Denied};
    Run(vh::AuthorizationKind::WebCam, c.platform);
    // The first refusal is explained; the answer counts once the message has closed.
    EXPECT_NE(Window("MsgBox"), nullptr);
    EXPECT_EQ(plugin.requests.size(), 1u);
    WaitOutMessage();
    EXPECT_EQ(plugin.requests.size(), static_cast<std::size_t>(c.requestsBeforeRationale));
    ASSERT_NE(Window("PermissionWindow"), nullptr) << static_cast<int>(c.platform);
    Tap("Panel/Cancel");
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(task.IsRunning());
    // Reset so that the next platform again expects exactly one cancel.
    cancelled = 0;
  }
  EXPECT_EQ(granted, 0);
}

TEST_F(PermissionFlowTest, OnAndroidTheRationaleGrantAsksAgainWithTheCounterFromZero) {
  // Answers 1 and 2 reach Android's limit and bring the rationale; Grant triggers request 3,
  // refused as number 1 of the new count; once its message closes, request 4 is granted.
  plugin.script = {Answer::Denied, Answer::Denied, Answer::Denied, Answer::Granted};
  Run(vh::AuthorizationKind::WebCam, RuntimePlatform::Android);
  WaitOutMessage();
  Tap("Panel/Grant");
  // Grant in this rationale logs Denied, while Grant on the settings path logs Granted; the two
  // lines differ by the DeniedMax prefix too.
  EXPECT_EQ(world.log().Count("DeniedMax ShowRationale, resp: Denied"), 1);
  // The third refusal is the first of the new count: explained again.
  EXPECT_NE(Window("MsgBox"), nullptr);
  WaitOutMessage();
  EXPECT_EQ(plugin.requests.size(), 4u);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(PermissionFlowTest, APermanentRefusalOffersTheSettingsPageAndEndsWithNeitherCallback) {
  plugin.script = {Answer::DeniedAndDontAskAgain};
  Run(vh::AuthorizationKind::Microphone, RuntimePlatform::Android);
  // No message has to be waited out: a permanent refusal brings the rationale within the frames of
  // Run.
  ASSERT_NE(Window("PermissionWindow"), nullptr);
  Tap("Panel/Grant");
  ASSERT_EQ(bridge.intents.size(), 1u);
  const engine::AndroidIntent& intent = bridge.intents[0];
  EXPECT_EQ(intent.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
  EXPECT_EQ(intent.uri, "package:com.vesperhollow.game");
  EXPECT_EQ(intent.categories, (std::vector<std::string>{"android.intent.category.DEFAULT"}));
  EXPECT_EQ(intent.flags, 268435456);
  EXPECT_EQ(world.log().Count("ShowRationale, resp: Granted"), 1);
  // Leaving for the settings page answers nothing, so a caller must not count on one of its
  // callbacks being run.
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(PermissionFlowTest, CancelOrTheBackKeyInEitherRationaleWindowCancelsOnce) {
  struct Case {
    std::vector<Answer> script;
    bool backKey;
    const char* log;
  };
  // The log line tells the two rationale windows apart: a permanent refusal leads to the plain
  // one, two ordinary refusals to the DeniedMax one.
  const std::vector<Case> cases = {{{Answer::DeniedAndDontAskAgain}, false, "ShowRationale, resp: Cancel"},
                                   {{Answer::DeniedAndDontAskAgain}, true, "ShowRationale, resp: Cancel"},
                                   {{Answer::Denied, Answer::Denied}, true, "DeniedMax ShowRationale, resp: Cancel"}};
  for (const Case& c : cases) {
    // The first two cases expect the same line, so without clearing, the second would count 2.
    world.log().Clear();
    cancelled = 0;
    plugin.script = {c.script.begin(), c.script.end()};
    Run(vh::AuthorizationKind::WebCam, RuntimePlatform::Android);
    // Needed by the last case, whose second request comes after the message. In the others the
    // rationale just stays open meanwhile.
    WaitOutMessage();
    ASSERT_NE(Window("PermissionWindow"), nullptr);
    if (c.backKey) {
      world.BackKey();
      world.BackKey();  // the window is gone: nothing more is answered
    } else {
      Tap("Panel/Cancel");
    }
    world.game().StepFrames(3);
    EXPECT_EQ(cancelled, 1) << c.log;
    EXPECT_EQ(Window("PermissionWindow"), nullptr);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(world.log().Count(c.log), 1);
    // Cancelling must not open the settings page, even after a permanent refusal.
    EXPECT_TRUE(bridge.intents.empty());
  }
  EXPECT_EQ(granted, 0);
}

// Uses no fixture, so neither the scripted plugin nor the recording bridge is installed and the
// platform's default behaviour is what gets tested.
TEST(PermissionDefaultsTest, OnLinuxTheRequesterGrantsAtOnceAndTheSettingsPageIsOnlyLogged) {
  vhtest::SelectionWorld world;
  vh::RegisterPermissionComponents(engine::Registry::Default());
  engine::GameObject::Create("Permissions")->AddComponent<vh::PermissionManager>();
  auto* window = engine::GameObject::Create("EntryWindow")->AddComponent<vh::EmptyWindow>();
  int granted = 0;
  // Fetched through the provider, the way a caller that knows only the interface gets it.
  vh::IPermissionRequester* requester = vh::ServiceProvider<vh::IPermissionRequester>::Get();
  ASSERT_NE(requester, nullptr);
  // The cancel callback is left empty, as the default path is expected to grant.
  requester->RequestPermission(window->gameObject(), vh::AuthorizationKind::WebCam, vh::Action([&] { ++granted; }), {});
  world.game().StepFrames(3);
  EXPECT_EQ(granted, 1);
  vh::PermissionManager::OpenSetting();
  EXPECT_EQ(world.log().Count("The settings page was not opened: no current activity"), 1);
}

}  // namespace
