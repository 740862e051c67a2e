/*
 * Tests components that switch off, switch on or destroy game objects, after a delay, on chosen
 * platforms or after a first showing. An object is often made inactive first, so that fields can
 * be set before activation wakes the component. The tests then step the game and read the active
 * flag or a weak reference. Platform and storage path belong to the device and not to the test
 * game, so tests that change them reset the device afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "tests/support/TestGame.h"
#include "ui/effects/Deactive.h"
#include "ui/effects/DeactivePlatfrom.h"
#include "ui/effects/DelayActiveGameObject.h"
#include "ui/effects/FrameAni.h"
#include "ui/effects/SelfDestroy.h"
#include "ui/effects/VisableOnce.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

TEST(DelayActiveGameObjectTest, EntriesSwitchInTimeOrderEachAfterTheGapToThePrevious) {
  vhtest::TestGame game;
  auto* a = GameObject::Create("at2");
  auto* b = GameObject::Create("at05");
  auto* c = GameObject::Create("at1");
  a->SetActive(false);
  c->SetActive(false);
  auto* line = GameObject::Create("line")->AddComponent<vh::DelayActiveGameObject>();
  // The list is deliberately unsorted. In time order the entries fall at 0.5, 1 and 2 s, so the
  // waits between them are 0.5, 0.5 and 1 s.
  line->Targets = {{2.0f, true, {a}}, {0.5f, false, {b}}, {1.0f, true, {c}}};
  struct Check {
    double at;
    bool a, b, c;
  };
  // Samples lie 0.05 s before and after each switching time, so a switch that is early, late or
  // out of order shows up.
  const Check checks[] = {{0.45, false, true, false}, {0.55, false, false, false}, {0.95, false, false, false},
                          {1.05, false, false, true}, {1.95, false, false, true},  {2.05, true, false, true}};
  double now = 0;
  for (const Check& check : checks) {
    // Only the difference is stepped, since the game clock runs on from the previous check.
    game.StepSeconds(check.at - now);
    now = check.at;
    EXPECT_EQ(a->activeSelf(), check.a) << check.at;
    EXPECT_EQ(b->activeSelf(), check.b) << check.at;
    EXPECT_EQ(c->activeSelf(), check.c) << check.at;
  }
}

TEST(DeactiveTest, WithoutADelayHidesWhenMade) {
  vhtest::TestGame game;
  auto* plain = GameObject::Create("plain");
  // The object is already active, so the component wakes inside AddComponent and hides it before
  // the call returns.
  plain->AddComponent<vh::Deactive>();
  EXPECT_FALSE(plain->activeSelf());
}

TEST(DeactiveTest, WaitsItsDelayOnTheChosenClock) {
  vhtest::TestGame game;
  // With game time stopped, only a delay counted in real time can run out.
  engine::Time::SetTimeScale(0);
  auto* real = GameObject::Create("real");
  auto* scaled = GameObject::Create("scaled");
  // Editor-set fields are in place before the component wakes, as on an inactive template.
  real->SetActive(false);
  scaled->SetActive(false);
  auto* r = real->AddComponent<vh::Deactive>();
  r->Delay = 0.5f;
  auto* s = scaled->AddComponent<vh::Deactive>();
  s->Delay = 0.5f;
  s->RealTime = false;
  real->SetActive(true);
  scaled->SetActive(true);
  game.StepSeconds(0.6);
  EXPECT_FALSE(real->activeSelf());
  EXPECT_TRUE(scaled->activeSelf()) << "paused game time";
  engine::Time::SetTimeScale(1);
  // The scaled delay had gained nothing during the pause, so it needs its full 0.5 s from here.
  game.StepSeconds(0.6);
  EXPECT_FALSE(scaled->activeSelf());
}

TEST(DeactivePlatfromTest, HidesOnlyOnItsPlatforms) {
  vhtest::TestGame game;
  struct Case {
    engine::RuntimePlatform platform;
    bool android, ios, editor, only;
    bool hidden;
  };
  using P = engine::RuntimePlatform;
  // A flag counts only on its own platform: iOS alone leaves Android visible, and the editor flag
  // covers both the Windows and the macOS editor. The Linux player matches none of the three, so
  // it stays visible with all of them set.
  const Case cases[] = {
      {P::Android, false, true, false, false, false}, {P::IPhonePlayer, false, true, false, false, true},
      {P::Android, true, false, false, false, true},  {P::WindowsEditor, false, false, true, false, true},
      {P::OSXEditor, false, false, true, false, true}, {P::LinuxPlayer, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    engine::Application::SetPlatform(c.platform);
    auto* object = GameObject::Create("p");
    // Kept inactive until the flags are set, because the component acts on them as the object is
    // activated.
    object->SetActive(false);
    auto* d = object->AddComponent<vh::DeactivePlatfrom>();
    d->OnAndroid = c.android;
    d->OnIOS = c.ios;
    d->OnEditor = c.editor;
    object->SetActive(true);
    EXPECT_EQ(object->activeSelf(), !c.hidden) << static_cast<int>(c.platform);
  }
  // The platform was set through a static call and would otherwise carry over into later tests.
  engine::Device::Current().Reset();
}

TEST(DeactiveTest, OnlyBehaviourKeepsTheObjectActiveWithEveryBehaviourOff) {
  vhtest::TestGame game;
  auto* object = GameObject::Create("keep");
  object->SetActive(false);
  // FrameAni is here just as some other behaviour to be switched off. The component also disables
  // itself.
  auto* other = object->AddComponent<vh::FrameAni>();
  auto* d = object->AddComponent<vh::Deactive>();
  d->OnlyBehaviour = true;
  object->SetActive(true);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_FALSE(other->enabled());
  EXPECT_FALSE(d->enabled());
}

TEST(SelfDestroyTest, DestroysAfterItsDelayOfGameTime) {
  vhtest::TestGame game;
  auto* object = GameObject::Create("temp");
  object->AddComponent<vh::SelfDestroy>()->delay = 1;
  engine::Ref<GameObject> ref(object);
  game.StepSeconds(0.9);
  EXPECT_TRUE(ref);
  game.StepSeconds(0.2);
  EXPECT_FALSE(ref);
}

class VisableOnceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes running side by side from sharing
    // stored keys.
    mFolder = fs::temp_directory_path() / ("vh_visable_" + std::to_string(::getpid()));
    fs::create_directories(mFolder);
    Restart();
  }
  void TearDown() override {
    engine::Device::Current().Reset();
    fs::remove_all(mFolder);
  }
  // Imitates an app restart: the device state is reset, then the same folder is set as the data
  // path again, so what was stored on disk is all that carries over.
  void Restart() {
    engine::Device::Current().Reset();
    engine::Application::SetPersistentDataPath(mFolder.string());
  }
  bool ShownOnce(const std::string& key) {
    auto* object = GameObject::Create("tip");
    // The key is set after the component is added, and the step gives the component its chance to
    // read it before the active flag is checked.
    object->AddComponent<vh::VisableOnce>()->VisableKey = key;
    game.Step();
    return object->activeSelf();
  }

  vhtest::TestGame game;
  fs::path mFolder;
};

TEST_F(VisableOnceTest, ShowsTheFirstTimeEverAndStoresIt) {
  EXPECT_TRUE(ShownOnce("Intro"));
  // The stored key is the component's key behind a fixed prefix. Changing the prefix would make
  // tips that were already seen appear again.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("_VisableOnce_Intro"), 1);
  EXPECT_FALSE(ShownOnce("Intro"));
  Restart();
  EXPECT_FALSE(ShownOnce("Intro")) << "also after a restart";
  EXPECT_TRUE(ShownOnce("Other"));
  EXPECT_TRUE(ShownOnce("")) << "no key, no rule";
  EXPECT_TRUE(ShownOnce(""));
}

}  // namespace
