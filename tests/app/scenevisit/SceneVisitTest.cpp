/*
 * Boots the start scene in-process on a temporary copy of the streaming assets, plays scene 1 from
 * the opening window and checks what the visit reports and releases. The fixture writes one small
 * scene template into two bundles, and the boot helper then steps the simulated game through login
 * and the start prompt. A recording follow collects lines such as "enter:1", which the tests
 * compare in order. One test switches on to scene 2; the other deletes the first bundle before
 * booting and expects the failure window instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/StartScene.h"
#include "core/events/GameFollow.h"
#include "core/resources/ResourceManager.h"
#include "core/startup/GlobalObjects.h"
#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "core/time/DateTimeUtil.h"
#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/reflect/Registry.h"
#include "scene/logic/SceneLogicBase.h"
#include "scene/root/Scene.h"
#include "shell/opening/GlobalOpeningWindow.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/ui/Tap.h"
#include "tests/support/scene/ActorBuilder.h"
#include "tests/support/scene/FakeScenePlayer.h"
#include "tests/support/scene/RecordingFollow.h"
#include "ui/windows/WindowManager.h"

namespace {

namespace fs = std::filesystem;

// The plain scene-logic base as a template component of the test scenes.
class VisitLogic : public vh::SceneLogicBase {};

// The name goes in four times: as the node's name, as the actor's Name and inside both reference
// paths. For "key_a" the body reference becomes "Actors/key_a/Body", so the node must hang under a
// child called "Actors" of the template's root. The text is pasted in unescaped, so a name with a
// quote or backslash would break the JSON.
std::string KeyActorJson(const std::string& name) {
  return R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [100, 100]},
    "components": [{"type": "FoundClick"},
                   {"type": "Actor", "fields": {"IsKey": true, "Name": ")" + name + R"(", "ValidBodyPartCount": 1,
                                                "BodyPart": ["Actors/)" + name + R"(/Body"],
                                                "ClickArea": "Actors/)" + name + R"(/Area"}}],
    "children": [{"name": "Body", "rect": {}, "components": [{"type": "Image"}]},
                 {"name": "Area", "rect": {}, "components": [{"type": "ClickArea"}]}]})";
}

// A scene template with two key actors, as a scene bundle holds it (references are paths from
// the template's root).
std::string SceneJson() {
  // The Scene fields name the child nodes listed below, so renaming a child means changing its
  // field too, and for "Actors" also the paths built in KeyActorJson. The "VisitLogic" component
  // is looked up by the name SetUp registers.
  return R"({"name": "MainScene", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
    "components": [{"type": "Scene", "fields": {"Background": "Background", "ActorsNode": "Actors",
                                                "SelectedActorsNode": "Selected", "KeyEffectCacheNode": "Cache"}},
                   {"type": "VisitLogic"}],
    "children": [{"name": "Background", "rect": {}},
                 {"name": "Actors", "rect": {}, "children": [)" +
         KeyActorJson("key_a") + ", " + KeyActorJson("key_b") + R"(]},
                 {"name": "Selected", "rect": {}},
                 {"name": "Cache", "rect": {}}]})";
}

// The root folder carries the process id, so test processes running side by side do not share
// data. The fixture owns the services and the player that the game reaches through global
// registrations, so those registrations must end before its members are destroyed.
class SceneVisitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Device::Current().Reset();
    mRoot = fs::temp_directory_path() / ("vh_scene_visit_" + std::to_string(::getpid()));
    fs::remove_all(mRoot);
    fs::create_directories(mRoot / "data");
    // A copy, because the tests add and delete bundle files here and the shipped assets must stay
    // as they are. The create_directories call above has already made the parent folder that this
    // copy needs.
    fs::copy(VH_STREAMING_ASSETS, mRoot / "streaming", fs::copy_options::recursive);
    // Both bundles hold the same template, so the tests tell the scenes apart by SceneId and not
    // by their content.
    for (const char* group : {"scenes_meadow", "scenes_park"}) {
      engine::BundleWriter writer;
      ASSERT_TRUE(writer.Add("MainScene", engine::AssetType::Template, SceneJson()));
      ASSERT_TRUE(writer.Write((mRoot / "streaming" / group).string()));
    }
    engine::Application::SetPersistentDataPath((mRoot / "data").string());
    engine::Application::SetStreamingAssetsPath((mRoot / "streaming").string());
    engine::Registry::Default().Register<VisitLogic>("VisitLogic");
  }
  // Takes back the services pointer and the player provider, whose lambda captured this fixture,
  // while both are still alive. The error_code overload keeps a failed delete from throwing.
  void TearDown() override {
    vh::IStartupServices::Register(nullptr);
    vh::ServiceProvider<vh::IScenePlayer>::Uninstall();
    std::error_code error;
    fs::remove_all(mRoot, error);
  }

  // Boots to the opening window and taps its start prompt.
  void BootAndStart() {
    vh::IStartupServices::Register(&mServices);
    ASSERT_TRUE(vh::app::LoadStartScene(VH_START_SCENE));
    game.StepFrames(1200);
    // The visit keeps its records in the fake player: a headless boot logs no player in.
    vh::ServiceProvider<vh::IScenePlayer>::Install([this] { return &player; });
    // Registered before the start prompt is tapped, so that the entry into scene 1 is recorded as
    // well.
    vh::GameFollow::GetSingleton()->RegisterFollow(follow);
    vh::WindowManager* windows = vh::WindowManager::GetSingleton();
    ASSERT_NE(windows, nullptr);
    auto* opening = dynamic_cast<vh::GlobalOpeningWindow*>(windows->ActiveWindowStack()->Stack().back().mWindowInstantiate.get());
    ASSERT_NE(opening, nullptr);
    vhtest::Click(opening->GuestButton.get());  // the guest login, then the start prompt
    // Stops at the first frame that reports ready and gives up after 600, so a stuck login fails
    // the assertion below instead of hanging.
    for (int frame = 0; frame < 600 && !opening->Ready(); ++frame) game.Step();
    ASSERT_TRUE(opening->Ready());
    vhtest::Click(opening->Background.get());
    game.StepSeconds(8.0);
  }

  // Answers null both without a canvas and without a Scene beneath it; the failed-load test relies
  // on that null.
  vh::Scene* PlayedScene() const {
    engine::GameObject* canvas = vh::GlobalObjects::GetSingleton()->SceneRoot.get();
    return canvas ? canvas->GetComponentInChildren<vh::Scene>() : nullptr;
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::FakeScenePlayer player;
  std::shared_ptr<vhtest::RecordingFollow> follow = std::make_shared<vhtest::RecordingFollow>();
  fs::path mRoot;

 private:
  vh::ShellStartupServices mServices;
};

TEST_F(SceneVisitTest, TheStartPromptPlaysSceneOneAndTheNextSwitchReleasesIt) {
  BootAndStart();
  // Held as a Ref and not a raw pointer, because it is tested again after the switch, when the
  // object must have been destroyed.
  engine::Ref<vh::Scene> scene(PlayedScene());
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->SceneInfo()->SceneId, 1);
  EXPECT_EQ(scene->KeyActorList().size(), 2u);
  game.StepSeconds(2.0);  // past the actors' first cool-down
  for (const engine::Ref<vh::Actor>& actor : scene->KeyActorList()) {
    vhtest::Tap(actor.get());
    game.Step();
  }
  game.StepSeconds(3.0);

  auto* logic = scene->GetComponent<vh::SceneLogicBase>();
  ASSERT_NE(logic, nullptr);
  // Read now, since the logic component goes away with its scene during the switch.
  const std::int64_t started = logic->GameStartTime();
  EXPECT_GT(started, 0);
  // Taken just before the switch is requested; together with the stamp taken after it, this
  // brackets the moment of release.
  const std::int64_t switched = vh::DateTimeUtil::GetTimeStamp();
  vh::LoadingManager* loading = vh::LoadingManager::GetSingleton();
  ASSERT_TRUE(loading->SwitchToScene(2));
  game.StepSeconds(8.0);
  const std::int64_t ended = vh::DateTimeUtil::GetTimeStamp();
  EXPECT_FALSE(loading->IsSwitching());
  EXPECT_FALSE(scene);  // the first scene's object is gone
  EXPECT_FALSE(vh::ResourceManager::GetSingleton()->AsssetBundleLoaded("scenes_meadow"));
  ASSERT_NE(PlayedScene(), nullptr);
  EXPECT_EQ(PlayedScene()->SceneInfo()->SceneId, 2);

  // The row's moon thresholds are 4, 7 and 10 and its mission 10: two finds reach none of them.
  ASSERT_EQ(follow->lines.size(), 5u) << ::testing::PrintToString(follow->lines);
  // The size assertion above makes these iterators and the indexes 3 and 4 below valid. The order
  // of the finds follows the order of the taps.
  EXPECT_EQ(std::vector<std::string>(follow->lines.begin(), follow->lines.begin() + 3),
            (std::vector<std::string>{"enter:1", "find:1:key_a", "find:1:key_b"}));
  const std::string leave = follow->lines[3];
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // prefix is 8 characters long, which is where the played time is cut out below.
  ASSERT_EQ(leave.rfind("leave:1:", 0), 0u) << leave;
  // Released behind the next switch's loading window: after the switch began, before it ended.
  const std::int64_t played = std::stoll(leave.substr(8));
  // With a start at 100, a switch at 105 and an end at 113, the played time must lie between 5 and
  // 13.
  EXPECT_GE(played, switched - started);
  EXPECT_LE(played, ended - started);
  EXPECT_EQ(follow->lines[4], "enter:2");
}

// The file is removed after SetUp wrote it and before the boot, so the start prompt asks for a
// scene whose bundle is absent. The switch must still end, and no entry may be reported.
TEST_F(SceneVisitTest, WithoutItsBundleFileTheVisitEndsInTheFailedLoadWindow) {
  fs::remove(mRoot / "streaming" / "scenes_meadow");
  BootAndStart();
  EXPECT_EQ(PlayedScene(), nullptr);
  EXPECT_FALSE(vh::LoadingManager::GetSingleton()->IsSwitching());
  const auto& stack = vh::WindowManager::GetSingleton()->ActiveWindowStack()->Stack();
  ASSERT_FALSE(stack.empty());
  EXPECT_EQ(stack.back().mWindowName, "SceneFailedLoadWindow");
  EXPECT_EQ(follow->Count("enter:"), 0);
}

}  // namespace
