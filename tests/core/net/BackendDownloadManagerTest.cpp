/*
 * Drives the backend download manager against a scripted web transport, from reading a package
 * manifest to queued downloads, digest checks, retries and files on disk. A test usually scripts
 * the answers, loads the manifest through the fixture, queues package names and steps frames,
 * since requests progress only while the simulated game runs. It then compares package states,
 * queue order, sent addresses, log lines and the files left in the download folder. A further
 * manager added to the same world stands for a restart: it starts with no state of its own but
 * finds the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/resources/BackendDownloadManager.h"
#include "core/storage/MD5Utility.h"
#include "platform/io/Files.h"
#include "tests/support/net/NetTestWorld.h"

namespace {

namespace fs = std::filesystem;
using vh::BackendDownloadManager;
using State = BackendDownloadManager::DownloadState;

constexpr const char* kHost = "https://cdn.test/res/";

// The helpers work on whichever manager the field points to. A test that adds another one must
// reassign the field first, or Start, Local and Queue keep using the old one.
class BackendDownloadTest : public ::testing::Test {
 protected:
  BackendDownloadTest() {
    manager = world.root->AddComponent<BackendDownloadManager>();
    manager->EnableDownload = true;
    manager->Initial();
  }

  // The digest function reads a file, so the content goes through a scratch file that is removed
  // again. A failed digest gives an empty string.
  std::string Md5Of(const std::string& content) {
    fs::path scratch = world.folder() / "digest.tmp";
    EXPECT_TRUE(engine::files::WriteAtomic(scratch, content));
    auto digest = vh::MD5Utility::GetFastMD5HashFromFile(scratch, 200);
    fs::remove(scratch);
    return digest.value_or("");
  }
  // The manifest of these packages; a given digest replaces the true one.
  std::string Manifest(const std::vector<std::pair<std::string, std::string>>& packages,
                       const std::map<std::string, std::string>& digests = {}) {
    // The ordered variant keeps the packages in the order given, where plain json would sort them
    // by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const auto& [name, content] : packages) {
      auto it = digests.find(name);
      list[name] = {{"len", content.size()}, {"md5", it == digests.end() ? Md5Of(content) : it->second}};
    }
    // The extra key checks that the manager copes with manifest entries beside the file list.
    return nlohmann::ordered_json{{"filelist", list}, {"other", 1}}.dump();
  }
  // The answer is scripted before the load so that the request finds it; the three frames let it
  // arrive and be read.
  void Start(const std::string& manifest, const std::string& host = kHost) {
    world.transport->ScriptUrl("packageinfo.json", {.body = manifest});
    manager->LoadPackageFile(host);
    world.game.StepFrames(3);
  }
  std::string Local(const std::string& name) const { return manager->LocalDownloadPath() + name; }
  std::vector<std::string> Queue() const { return {manager->DownloadQueue().begin(), manager->DownloadQueue().end()}; }
  // Addresses in sending order without the manifest's own requests. A retried package appears once
  // per attempt, which the back-off test counts on.
  std::vector<std::string> PackageUrls() const {
    std::vector<std::string> urls;
    for (const auto& request : world.transport->sent())
      if (request->url().find("packageinfo") == std::string::npos) urls.push_back(request->url());
    return urls;
  }

  vhtest::NetTestWorld world;
  BackendDownloadManager* manager = nullptr;
};

TEST_F(BackendDownloadTest, QueuedPackagesDownloadInOrderAndAreVerifiedAndMarked) {
  Start(Manifest({{"scenes_a", "AAAA"}, {"scenes_b", "BBBBBB"}, {"scenes_c", "C"}}));
  EXPECT_EQ(manager->ResourceNames(), (std::vector<std::string>{"scenes_a", "scenes_b", "scenes_c"}));
  world.transport->ScriptUrl("scenes_b", {.afterFrames = 2, .body = "BBBBBB"});
  world.transport->ScriptUrl("scenes_a", {.afterFrames = 2, .body = "AAAA"});
  manager->AddDownloadQueue("scenes_b");
  manager->AddDownloadQueue("scenes_a");
  // Queuing a name a second time neither duplicates nor moves it, so the queue stays b, a.
  manager->AddDownloadQueue("scenes_b");
  EXPECT_EQ(Queue(), (std::vector<std::string>{"scenes_b", "scenes_a"}));
  ASSERT_TRUE(world.StepUntil([&] { return manager->DownloadQueue().empty(); }));
  EXPECT_EQ(PackageUrls(), (std::vector<std::string>{std::string(kHost) + "scenes_b", std::string(kHost) + "scenes_a"}));
  for (const char* name : {"scenes_a", "scenes_b"}) {
    EXPECT_EQ(manager->GetResourceInfo(name)->State(), State::Finished);
    // A missing marker parses as null, so the digest comparison below fails instead of the parse
    // throwing.
    auto marker = nlohmann::json::parse(engine::files::ReadAll(Local(std::string(name) + ".info")).value_or("null"));
    EXPECT_EQ(marker["md5"], manager->GetResourceInfo(name)->MD5());
    EXPECT_TRUE(world.log.Contains(std::string("Success to CheckFile: ") + name));
  }
  // Being listed in the manifest does not start a download; this package was never queued.
  EXPECT_EQ(manager->GetResourceInfo("scenes_c")->State(), State::None);
  EXPECT_EQ(manager->AddDownloadQueue("nothing"), nullptr);
  EXPECT_TRUE(world.log.Contains("res not exist: nothing"));

  // A restart finds them present by their markers, files and lengths.
  auto* next = world.root->AddComponent<BackendDownloadManager>();
  next->EnableDownload = true;
  next->Initial();
  manager = next;
  Start(Manifest({{"scenes_a", "AAAA"}, {"scenes_b", "BBBBBB"}}));
  EXPECT_EQ(manager->GetResourceInfo("scenes_a")->State(), State::Finished);
  manager->AddDownloadQueue("scenes_a");
  world.game.StepFrames(3);
  EXPECT_TRUE(world.log.Contains("ResourceInfo has done: scenes_a"));
}

TEST_F(BackendDownloadTest, AMarkerCountsOnlyWithItsFileOfTheManifestLength) {
  // All three markers carry the same correct digest, so only the file beside them decides: none, 2
  // bytes, or the 4 bytes the manifest states.
  std::string digest = Md5Of("PPPP");
  ASSERT_TRUE(engine::files::WriteAtomic(Local("scenes_gone.info"), nlohmann::json{{"md5", digest}}.dump()));
  ASSERT_TRUE(engine::files::WriteAtomic(Local("scenes_short.info"), nlohmann::json{{"md5", digest}}.dump()));
  ASSERT_TRUE(engine::files::WriteAtomic(Local("scenes_short"), "PP"));
  ASSERT_TRUE(engine::files::WriteAtomic(Local("scenes_ok.info"), nlohmann::json{{"md5", digest}}.dump()));
  ASSERT_TRUE(engine::files::WriteAtomic(Local("scenes_ok"), "PPPP"));
  Start(Manifest({{"scenes_gone", "PPPP"}, {"scenes_short", "PPPP"}, {"scenes_ok", "PPPP"}}));
  EXPECT_EQ(manager->GetResourceInfo("scenes_gone")->State(), State::None);
  EXPECT_EQ(manager->GetResourceInfo("scenes_short")->State(), State::None);
  EXPECT_EQ(manager->GetResourceInfo("scenes_ok")->State(), State::Finished);
  // A truncated file fails its check and goes, marker and all.
  EXPECT_EQ(manager->GetResourceInfo("scenes_short")->CheckFile(), State::None);
  EXPECT_FALSE(fs::exists(Local("scenes_short")));
  EXPECT_FALSE(fs::exists(Local("scenes_short.info")));
}

TEST_F(BackendDownloadTest, ADigestMismatchDeletesFileAndMarkerAndBacksOffDoubling) {
  // The length is right and only the digest is wrong, so each attempt downloads fully and then
  // fails its check.
  Start(Manifest({{"scenes_x", "real content"}}, {{"scenes_x", "00000000000000000000000000000000"}}));
  for (int i = 0; i < 4; ++i) world.transport->ScriptUrl("scenes_x", {.body = "real content"});
  manager->AddDownloadQueue("scenes_x");
  std::vector<double> sentAt;
  // Four attempts need 5 + 10 + 20 = 35 s of waiting; the limit is 40 s at 60 frames a second. A
  // send is noticed on the following pass, a delay shared by all four that cancels out in the
  // gaps.
  for (int frame = 0; frame < 60 * 40 && sentAt.size() < 4; ++frame) {
    if (PackageUrls().size() > sentAt.size()) sentAt.push_back(engine::Time::realtimeSinceStartup());
    world.game.Step();
  }
  ASSERT_EQ(sentAt.size(), 4u);
  // The loop stops once the fourth request is seen; these frames let its answer be checked and
  // deleted, bringing the log counts to 4.
  world.game.StepFrames(3);
  EXPECT_NEAR(sentAt[1] - sentAt[0], 5.0, 0.2);
  EXPECT_NEAR(sentAt[2] - sentAt[1], 10.0, 0.2);
  EXPECT_NEAR(sentAt[3] - sentAt[2], 20.0, 0.2);
  EXPECT_EQ(world.log.Count("Failed to CheckFile: scenes_x"), 4);
  EXPECT_EQ(world.log.Count("Delete res: scenes_x"), 4);
  EXPECT_FALSE(fs::exists(Local("scenes_x")));
  EXPECT_FALSE(fs::exists(Local("scenes_x.info")));
  // A failing package keeps its place in the queue for another try.
  EXPECT_EQ(Queue(), std::vector<std::string>{"scenes_x"});
}

TEST_F(BackendDownloadTest, AnAbortedDownloadGoesToTheBackOfTheQueue) {
  Start(Manifest({{"scenes_a", "AAAA"}, {"scenes_b", "BBBB"}}));
  // This answer is too far off to arrive during the test, so only the abort can end the request.
  world.transport->ScriptUrl("scenes_a", {.afterFrames = 100000});
  world.transport->ScriptUrl("scenes_b", {.body = "BBBB"});
  manager->AddDownloadQueue("scenes_a");
  manager->AddDownloadQueue("scenes_b");
  world.game.StepFrames(3);
  EXPECT_EQ(manager->GetDownloadingResInfo()->State(), State::Downloading);
  manager->AbortDownloading();
  world.game.StepFrames(3);
  EXPECT_TRUE(world.log.Contains("Failed to download: WebRequest get error:Request aborted url:https://cdn.test/res/scenes_a"));
  EXPECT_EQ(manager->GetResourceInfo("scenes_a")->State(), State::None);
  world.game.StepSeconds(5.1);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"scenes_a"}));
  EXPECT_EQ(manager->GetResourceInfo("scenes_b")->State(), State::Finished);
  // The sends ran a, b, a: the aborted package is requested again after the other has finished.
  EXPECT_EQ(PackageUrls().back(), std::string(kHost) + "scenes_a");
}

TEST_F(BackendDownloadTest, InsertToNextGoesFirstBeforeAStartAndSecondWhileOneDownloads) {
  Start(Manifest({{"p0", "0"}, {"p1", "1"}, {"p2", "2"}, {"p3", "3"}}));
  world.transport->ScriptAny({.afterFrames = 100000});
  // Not started yet: the head is None.
  manager->AddDownloadQueue("p0");
  manager->AddDownloadQueue("p1");
  manager->InsertDownloadToNext("p2");
  EXPECT_EQ(Queue(), (std::vector<std::string>{"p2", "p0", "p1"}));
  world.game.StepFrames(3);
  ASSERT_EQ(manager->GetDownloadingResInfo()->State(), State::Downloading);
  // The head is now in transfer and keeps its place, so the insert lands right behind it.
  manager->InsertDownloadToNext("p3");
  EXPECT_EQ(Queue(), (std::vector<std::string>{"p2", "p3", "p0", "p1"}));
  // An already queued package is moved, not added twice: p1 leaves the end and goes ahead of p3.
  manager->InsertDownloadToNext("p1");
  EXPECT_EQ(Queue(), (std::vector<std::string>{"p2", "p1", "p3", "p0"}));
  EXPECT_EQ(manager->InsertDownloadToNext("p2")->ResName(), "p2");
  EXPECT_TRUE(world.log.Contains("res state :Downloading"));
}

TEST_F(BackendDownloadTest, ManifestNamesMustBeBundleGroupsAndCodeNeedsVerifiedHttpsAndAWholeDigest) {
  ASSERT_TRUE(engine::files::WriteAtomic(Local("il"), "old code"));
  // Three names hold a path separator and are refused. The entry without a length is dropped too,
  // and the script module falls to the plain HTTP host, leaving one name.
  std::string manifest = R"({"filelist":{"../evil":{"len":1,"md5":"a"},"a/b":{"len":1,"md5":"a"},"c\\d":{"len":1,"md5":"a"},)"
                         R"("ok_name-1.x":{"len":1,"md5":"a"},"nolen":{"md5":"a"},"il":{"len":10,"md5":"a"}}})";
  Start(manifest, "http://cdn.test/res/");
  EXPECT_EQ(manager->ResourceNames(), std::vector<std::string>{"ok_name-1.x"});
  EXPECT_EQ(world.log.Count("package name refused: "), 3);
  EXPECT_TRUE(world.log.Contains("The shipped il is used: the script module is only taken over verified HTTPS"));
  EXPECT_FALSE(fs::exists(Local("il")));

  // 3145728 bytes is 3 MiB. The host is HTTPS here, so the length alone keeps the module out.
  std::string big = R"({"filelist":{"il":{"len":3145728,"md5":"a"}}})";
  auto* next = world.root->AddComponent<BackendDownloadManager>();
  next->EnableDownload = true;
  next->Initial();
  manager = next;
  Start(big);
  EXPECT_EQ(manager->GetResourceInfo("il"), nullptr);
  EXPECT_TRUE(world.log.Contains("the script module is longer than the whole-file digest covers"));

  auto* third = world.root->AddComponent<BackendDownloadManager>();
  third->EnableDownload = true;
  third->Initial();
  manager = third;
  // Short, over HTTPS and with its true digest, the module is now accepted and downloads like
  // other packages.
  Start(Manifest({{"il", "module code"}}));
  ASSERT_NE(manager->GetResourceInfo("il"), nullptr);
  world.transport->ScriptUrl("/il", {.body = "module code"});
  manager->AddDownloadQueue("il");
  ASSERT_TRUE(world.StepUntil([&] { return manager->DownloadQueue().empty(); }));
  EXPECT_EQ(manager->GetResourceInfo("il")->State(), State::Finished);
}

TEST_F(BackendDownloadTest, TheManifestIsRetriedASecondApartThreeTimesThenEveryTenSeconds) {
  // Sends are expected at about 0, 1, 2, 3, 13 and 23 s, six within the 25 s stepped, so eight
  // failures leave some to spare.
  for (int i = 0; i < 8; ++i) world.transport->ScriptAny({.code = 503});
  manager->LoadPackageFile("https://cdn.test/res/");
  EXPECT_TRUE(world.log.Contains("Backend download: True"));
  std::vector<double> sentAt;
  for (int frame = 0; frame < 60 * 25; ++frame) {
    if (world.transport->sent().size() > sentAt.size()) sentAt.push_back(engine::Time::realtimeSinceStartup());
    world.game.Step();
  }
  // Five gaps need six sends; stopping here keeps the indexing below in range.
  ASSERT_GE(sentAt.size(), 6u);
  std::vector<double> expected = {1, 1, 1, 10, 10};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(sentAt[i + 1] - sentAt[i], expected[i], 0.1) << i;
  EXPECT_TRUE(world.log.Contains("package file load error: WebRequest get error:"));
}

TEST_F(BackendDownloadTest, WithDownloadOffNothingIsFetched) {
  // Switched off after Initial and still obeyed: not even the manifest is requested.
  manager->EnableDownload = false;
  manager->LoadPackageFile(kHost);
  world.game.StepFrames(5);
  EXPECT_TRUE(world.transport->sent().empty());
  EXPECT_TRUE(world.log.Contains("Backend download: False"));
}

}  // namespace
