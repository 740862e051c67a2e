/*
 * Drives GlobalObjects through start-up, pause and resume, password building, JSON storage and
 * shutdown, on a small object tree made by Build. The helper components append to one shared call
 * list, so a test can compare the order of calls across objects. Start-up is spread over frames:
 * activating the tree runs the first step and each game.Step() runs the next, so anything that
 * uses the settings store needs at least one step first.
 */
#include "core/startup/GlobalObjects.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

std::vector<std::string> gCalls;

class Manager : public engine::Component, public vh::IManagerBase {
 public:
  explicit Manager(std::string name) : mName(std::move(name)) {}
  void Initial() override {
    // The "+store" suffix proves that both the singleton and its settings store are already
    // reachable when a manager is initialised.
    auto* global = vh::GlobalObjects::GetSingleton();
    gCalls.push_back(mName + ".Initial" + (global && global->Persistent() ? "+store" : ""));
  }
  void Release() override { gCalls.push_back(mName + ".Release"); }

 private:
  std::string mName;
};

// The frame number in each entry is what shows that Initial and Do run in different frames.
class Procedure : public vh::ProcedureBase {
 public:
  void Initial() override { gCalls.push_back("procedure.Initial@" + std::to_string(engine::Time::frameCount())); }
  void Do() override { gCalls.push_back("procedure.Do@" + std::to_string(engine::Time::frameCount())); }
};

class Receiver : public engine::Component, public vh::IApplicationEvent {
 public:
  void ApplicationPause() override { gCalls.push_back("pause"); }
  void ApplicationResume() override { gCalls.push_back("resume"); }
};

// Both test keys share the table and the last number, so only the multiplier can make their
// passwords differ.
vh::PasswordKey TestKey(std::uint32_t multiplier) {
  return {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&()*+,-./:;<=>?@[]^_{|}~", multiplier, 5};
}

class GlobalObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    engine::Device::Current().Reset();
    dir = std::filesystem::temp_directory_path() / ("vh_global_objects_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // global(m1) -> a(m2, procedure) -> b(m3) ; global -> off(inactive, m4) ; global -> c(m5)
  vh::GlobalObjects* Build() {
    auto* root = engine::GameObject::Create("GlobalObjects");
    root->SetActive(false);  // values are set before the object comes alive, as a scene load does
    auto* global = root->AddComponent<vh::GlobalObjects>();
    root->AddComponent<Manager>("m1");
    auto* a = engine::GameObject::Create("a", root);
    a->AddComponent<Manager>("m2");
    auto* procedure = a->AddComponent<Procedure>();
    engine::GameObject::Create("b", a)->AddComponent<Manager>("m3");
    auto* off = engine::GameObject::Create("off", root);
    off->AddComponent<Manager>("m4");
    // An inactive branch is skipped, so m4 appears in neither the Initial nor the Release list.
    off->SetActive(false);
    engine::GameObject::Create("c", root)->AddComponent<Manager>("m5");
    global->PersistName = "settings.dat";
    global->StorePasswordKey = TestKey(7);
    global->PlayerPasswordKey = TestKey(11);
    global->StartupProcedure = procedure;
    root->SetActive(true);
    return global;
  }

  std::filesystem::path dir;
  vhtest::TestGame game;
};

// The managers are initialised in the frame after activation, parents before children and one
// branch to its end before the next: m3 under a comes before m5 under c. The procedure's Initial
// follows them in that same frame, its Do one frame later. Release runs in the same order as
// Initial, not in reverse.
TEST_F(GlobalObjectsTest, StartUpStepsRunOneFrameApart) {
  vhtest::LogCapture log;
  auto* global = Build();
  EXPECT_EQ(global->Persistent(), nullptr);  // step 1 ran; the store comes with step 2
  EXPECT_TRUE(gCalls.empty());
  game.Step();
  EXPECT_NE(global->Persistent(), nullptr);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"m1.Initial+store", "m2.Initial+store", "m3.Initial+store",
                                              "m5.Initial+store", "procedure.Initial@1"}));
  EXPECT_FALSE(log.Contains("DeviceName: "));
  game.Step();
  EXPECT_EQ(gCalls.back(), "procedure.Do@2");
  EXPECT_TRUE(log.Contains("DeviceName: "));
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);

  gCalls.clear();
  engine::Destroy(global->gameObject());
  game.Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"m1.Release", "m2.Release", "m3.Release", "m5.Release"}));
}

TEST_F(GlobalObjectsTest, PauseAndResumeTellReceiversInOrderThenLog) {
  vhtest::LogCapture log;
  auto* global = Build();
  game.runtime().Pause();
  EXPECT_EQ(log.Count("Application pause."), 1);
  EXPECT_TRUE(gCalls.empty());

  auto* receiver = engine::GameObject::Create("player")->AddComponent<Receiver>();
  global->RegisterApplicationEvent(receiver);
  // Registering twice is not merged: the receiver is told twice, and one unregister removes one of
  // the two entries, so the last pause reaches it once.
  global->RegisterApplicationEvent(receiver);
  game.runtime().Resume();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"resume", "resume"}));
  global->UnregisterApplicationEvent(receiver);
  gCalls.clear();
  game.runtime().Pause();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"pause"}));
}

TEST_F(GlobalObjectsTest, PasswordsAreStableAndDistinctPerAccount) {
  Build();
  std::string store = vh::GlobalObjects::GetStorePassword();
  EXPECT_EQ(store.size(), 32u);
  EXPECT_EQ(store, vh::GlobalObjects::GetStorePassword());
  std::string alice = vh::GlobalObjects::GetPlayerFilePassword("10001");
  std::string bob = vh::GlobalObjects::GetPlayerFilePassword("20002345");
  EXPECT_EQ(alice.size(), 32u + 5u);
  EXPECT_NE(alice.find("10001"), std::string::npos);
  EXPECT_NE(alice, bob);
  // The account is 5 characters long and goes in after 5 characters, so these prefixes hold table
  // characters only. With 90 characters in the table, the store key picks indexes 5, 12, 19, 26,
  // 33 and the player key 5, 16, 27, 38, 49: the first character is equal and the rest differ.
  EXPECT_NE(alice.substr(0, 5), store.substr(0, 5));  // the player table has its own order
  EXPECT_EQ(alice, vh::GlobalObjects::GetPlayerFilePassword("10001"));
}

TEST_F(GlobalObjectsTest, JsonRoundTripsThroughTheSettingsStore) {
  auto* global = Build();
  // The settings store does not exist until this second start-up step.
  game.Step();
  engine::JsonData value = engine::JsonData::NewObject();
  value["gold"] = 12;
  ASSERT_TRUE(global->SaveJson("PlayerData", value));
  EXPECT_EQ(global->LoadJson("PlayerData").ToJson(), "{\"gold\":12}");
  EXPECT_TRUE(global->LoadJson("Absent").IsNull());
}

struct Solo : vh::Singleton<Solo> {};

// Destroying the newest instance empties the slot even though the first is still alive; the slot
// does not fall back to it.
TEST(Singleton, LatestInstanceWinsAndTheSlotEmptiesWhenItIsDestroyed) {
  vhtest::TestGame game;
  EXPECT_EQ(Solo::GetSingleton(), nullptr);
  auto* first = engine::GameObject::Create("a")->AddComponent<Solo>();
  EXPECT_EQ(Solo::GetSingleton(), first);
  auto* second = engine::GameObject::Create("b")->AddComponent<Solo>();
  EXPECT_EQ(Solo::GetSingleton(), second);
  game.world().DestroyImmediate(second->gameObject());
  EXPECT_EQ(Solo::GetSingleton(), nullptr);
}

}  // namespace
