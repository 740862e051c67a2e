/*
 * Runs the offer to download scenes in the background: entering the scene selector may ask the
 * player, and a yes fills the download manager's queue. A fake supplies the scene data and holds
 * the question open until the test answers, while a real manager works from a scripted manifest.
 * The answer is kept in PlayerPrefs, so one test can go through no, reset and yes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources/BackendDownloadFollow.h"
#include "core/resources/BackendDownloadManager.h"
#include "platform/device/PlayerPrefs.h"
#include "tests/support/net/NetTestWorld.h"

namespace {

using vh::BackendDownloadFollow;

class FakeServices : public BackendDownloadFollow::IServices {
 public:
  std::optional<int> successes;
  std::vector<int> asked;
  std::function<void(bool)> pending;
  engine::JsonData table = engine::JsonData::NewObject();

  // Empty for other scenes, and for "garden" too until a test sets `successes`, which is how the
  // first entry below finds no count.
  std::optional<int> SceneSuccessCount(const std::string& sceneName) override {
    return sceneName == "garden" ? successes : std::nullopt;
  }
  std::string TouchDLSceneName() override { return "garden"; }
  std::vector<BackendDownloadFollow::SceneRow> SceneInfoOrder() override {
    return {{"e", true, -1}, {"b", true, 0}, {"c", true, 1}, {"a", true, 2}, {"d", false, 3}, {"f", true, 5}};
  }
  const engine::JsonData* ResourceGroupTable() override { return &table; }
  void AskYesNoTop(int textId, std::function<void(bool)> answer) override {
    // Keeps the callback, so the test decides when and how the player answers.
    asked.push_back(textId);
    pending = std::move(answer);
  }
};

TEST(BackendDownloadFollow, AsksOnceAfterTheFirstCompletionAndQueuesOrderedScenesFirst) {
  vhtest::NetTestWorld world;
  auto* manager = world.root->AddComponent<vh::BackendDownloadManager>();
  manager->EnableDownload = true;
  manager->Initial();
  std::string manifest = R"({"filelist":{)";
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    manifest += std::string(name == std::string("a") ? "" : ",") + R"("scenes_)" + name + R"(":{"len":1,"md5":"x"})";
  world.transport->ScriptUrl("packageinfo.json", {.body = manifest + "}}"});
  // Other requests stay unanswered for 100000 frames, so no download can finish and shorten the
  // queue before it is checked.
  world.transport->ScriptAny({.afterFrames = 100000});
  manager->LoadPackageFile("https://cdn.test/");
  world.game.StepFrames(3);

  auto services = std::make_shared<FakeServices>();
  for (const char* name : {"a", "b", "c", "d", "e"}) services->table[std::string("scenes_") + name].Set("Download", "1");
  services->table["scenes_f"].Set("Download", "0");
  BackendDownloadFollow follow(services);

  follow.OnEnterSceneSelector();
  // Neither a missing count nor 0 leads to a question; the first success, 1, does.
  services->successes = 0;
  follow.OnEnterSceneSelector();
  EXPECT_TRUE(services->asked.empty());

  services->successes = 1;
  follow.OnEnterSceneSelector();
  ASSERT_EQ(services->asked, std::vector<int>{1349});
  services->pending(false);
  // A no is stored as 2 and a yes as 1. Either stops further questions, so the test writes 0 below
  // to be asked again.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BackendDownloadQuest"), 2);
  follow.OnEnterSceneSelector();
  EXPECT_EQ(services->asked.size(), 1u);
  EXPECT_TRUE(manager->DownloadQueue().empty());

  engine::PlayerPrefs::SetInt("BackendDownloadQuest", 0);
  follow.OnEnterSceneSelector();
  ASSERT_EQ(services->asked.size(), 2u);
  services->pending(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BackendDownloadQuest"), 1);
  std::vector<std::string> queue(manager->DownloadQueue().begin(), manager->DownloadQueue().end());
  // Positive orders come first, ascending: c with 1, then a with 2. b with 0 follows. Left out are
  // e with -1, d whose flag is false, and f whose table entry has Download "0".
  EXPECT_EQ(queue, (std::vector<std::string>{"scenes_c", "scenes_a", "scenes_b"}));

  // Once per run.
  follow.OnEnterSceneSelector();
  EXPECT_EQ(manager->DownloadQueue().size(), 3u);
  EXPECT_TRUE(BackendDownloadFollow::HasDownload());
}

}  // namespace
