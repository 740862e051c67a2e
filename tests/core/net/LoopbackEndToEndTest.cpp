/*
 * Runs the configuration, login, mail and download code over real libcurl transfers against an
 * HTTP server inside the test process. Each test registers its handlers, starts the server and
 * only then gives the game code a URL. The handlers run on the server's side while the test steps
 * game frames until a wait object, a queue or a log line shows the end. What a handler shares with
 * the test body therefore goes through a mutex or an atomic. The download tests add a manifest
 * whose lengths and digests decide whether a package is kept.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/config/ConfigManager.h"
#include "core/net/GameServer.h"
#include "core/net/WaitForHttpProgressCallback.h"
#include "core/resources/BackendDownloadManager.h"
#include "core/storage/CompressManager.h"
#include "core/storage/MD5Utility.h"
#include "platform/io/Files.h"
#include "platform/net/CurlTransport.h"
#include "tests/core/net/GameServerTestSupport.h"
#include "tests/support/net/LoopbackServer.h"
#include "tests/support/net/NetTestWorld.h"

namespace {

namespace fs = std::filesystem;
using State = vh::BackendDownloadManager::DownloadState;

constexpr const char* kConfigXml = "<Config><AndroidServer>http://gs</AndroidServer><UseCompressMsg>1</UseCompressMsg></Config>";
// One package is far longer than the 200 passed to GetFastMD5HashFromFile in Md5, the other, at 10
// bytes, far shorter.
const std::string kPackageA(5000, 'a');
const std::string kPackageB = "bbbbbbbbbb";

// The test world on libcurl, talking to a server on 127.0.0.1.
class LoopbackTest : public ::testing::Test {
 protected:
  // The body runs after the members are constructed, so world already exists when the curl
  // transport is installed.
  LoopbackTest() { engine::IWebTransport::Install(std::make_shared<engine::CurlTransport>()); }
  // Runs before the members are destroyed, so a handler still looping in the stall test sees the
  // flag and returns before the server is torn down.
  ~LoopbackTest() override { release = true; }

  // Steps frames, letting real time pass, until the condition holds or 10 s went by.
  template <class Condition>
  bool RunUntil(Condition condition) {
    // The limit is wall-clock time and not a frame count, because a socket's progress does not
    // depend on how many frames were stepped.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      world.game.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so a condition met by the very last step still counts. The condition may run
    // many times and must not have side effects.
    return condition();
  }
  // The digest function takes a path, so the content goes through a scratch file that is removed
  // again for the next call. A failed digest comes back as an empty string.
  std::string Md5(const std::string& content) {
    fs::path scratch = world.folder() / "digest.tmp";
    engine::files::WriteAtomic(scratch, content);
    auto digest = vh::MD5Utility::GetFastMD5HashFromFile(scratch, 200).value_or("");
    fs::remove(scratch);
    return digest;
  }

  // The world goes first: its transport closes the kept-alive connections the server waits on.
  std::atomic<bool> release{false};
  // Declared after release and so destroyed before it: handlers may read the flag for as long as
  // the server lives.
  vhtest::LoopbackServer server;
  vhtest::NetTestWorld world;
};

TEST_F(LoopbackTest, TheConfigurationIsFetchedAndCached) {
  server.server().Get("/config/1.0.xml", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(kConfigXml, "text/xml");
  });
  server.Start();
  auto* config = world.root->AddComponent<vh::ConfigManager>();
  config->SetStorePassword("loopback store password");
  auto wait = config->LoadXmlFromUrl(server.Url("/config/1.0.xml"));
  ASSERT_TRUE(RunUntil([&] { return !wait->KeepWaiting(); }));
  ASSERT_TRUE(config->LoadSuccess());
  EXPECT_EQ(config->LoadSourceType(), vh::ConfigManager::SourceType::Net);
  std::string cache = (world.folder() / "1.0.xml").string();
  ASSERT_TRUE(config->SaveXmlFile(cache));
  EXPECT_EQ(engine::files::ReadAll(cache)->find("AndroidServer"), std::string::npos);  // enciphered

  // A second manager that never fetched anything shows that the cache file alone is enough. It
  // needs the same store password to decipher it.
  auto* later = world.root->AddComponent<vh::ConfigManager>();
  later->SetStorePassword("loopback store password");
  ASSERT_TRUE(later->LoadXmlFile(cache));
  // The key leaves out the platform: "Server" finds the element AndroidServer.
  EXPECT_EQ(later->GetPlatformString("Server", ""), "http://gs");
}

TEST_F(LoopbackTest, TheLoginCookieIsReplayedAndCompressedMessagesRoundTrip) {
  std::mutex mutex;
  std::string seenCookie;
  // Compression is still off at login, so the body parses as plain JSON. The session key is echoed
  // as the cookie: "k123" becomes "sid=k123".
  server.server().Post("/login", [](const httplib::Request& req, httplib::Response& res) {
    auto msg = nlohmann::json::parse(req.body);
    res.set_header("Set-Cookie", "sid=" + msg["sessionKey"].get<std::string>());
    res.set_content(R"({"errorId":"0","msgId":"LoginReq","dataVersion":"3"})", "text/plain");
  });
  // The router is set to "/mail" further down, yet the compressed request arrives at "/mail2".
  server.server().Post("/mail2", [&](const httplib::Request& req, httplib::Response& res) {
    std::string text;
    vh::CompressManager::DecompressString(req.body, text, vh::CompressManager::Decompresszlib);
    {
      // The handler runs on a server thread while the test body reads seenCookie, hence the lock
      // on both sides.
      std::lock_guard lock(mutex);
      seenCookie = req.get_header_value("Cookie");
    }
    // The good answer depends on msgId surviving decompression. Any other message gets an errorId
    // other than "0", which would fail the Success check.
    std::string reply = nlohmann::json::parse(text)["msgId"] == "GetMailStateReq"
                            ? R"({"errorId":"0","msgId":"GetMailStateReq","svrTime":1767225000,"lastMailDate":5})"
                            : R"({"errorId":"NeedId"})";
    std::string bytes;
    vh::CompressManager::CompressString(reply, bytes, vh::CompressManager::Compresszlib);
    res.set_content(bytes, "application/octet-stream");
  });
  server.Start();
  nettest::FakeAuth auth;
  auth.key = "k123";
  auto* gameServer = world.root->AddComponent<vh::GameServer>();
  gameServer->GlobalUrl = server.Url("");
  gameServer->Router_Login = "/login";
  gameServer->Router_Mail = "/mail";
  gameServer->SetAuthProvider([&] { return &auth; });

  auto login = gameServer->Login();
  ASSERT_TRUE(RunUntil([&] { return login->IsDone(); }));
  EXPECT_TRUE(login->Success());
  EXPECT_TRUE(gameServer->IsLogin());

  // Switched on only after the login, whose handler cannot read a compressed body.
  gameServer->Compression = true;
  auto mail = gameServer->GetMailState();
  ASSERT_TRUE(RunUntil([&] { return mail->IsDone(); }));
  EXPECT_TRUE(mail->Success()) << mail->NetError();
  EXPECT_EQ(mail->Msg().Find("lastMailDate")->GetLong(), 5);
  // The server time is taken from svrTime in the mail reply, so it also proves that the compressed
  // answer was unpacked.
  EXPECT_EQ(gameServer->SvrTime(), 1767225000);
  std::lock_guard lock(mutex);
  EXPECT_EQ(seenCookie, "sid=k123");
}

// Serves packages under /res/ with a manifest beside them. StartManager starts the server, so each
// package route is registered before it is called.
class LoopbackDownloadTest : public LoopbackTest {
 protected:
  void Serve(const std::string& name, std::string content) {
    // The content is captured by copy because the handler runs after Serve has returned.
    server.server().Get("/res/" + name, [content](const httplib::Request&, httplib::Response& res) {
      res.set_content(content, "application/octet-stream");
    });
  }
  // Wraps the list as {"filelist": {name: {"len", "md5"}}}, serves it and returns once the manager
  // knows at least one resource name.
  vh::BackendDownloadManager* StartManager(const nlohmann::ordered_json& filelist) {
    std::string manifest = nlohmann::ordered_json{{"filelist", filelist}}.dump();
    server.server().Get("/res/packageinfo.json", [manifest](const httplib::Request&, httplib::Response& res) {
      res.set_content(manifest, "application/json");
    });
    server.Start();
    auto* manager = world.root->AddComponent<vh::BackendDownloadManager>();
    manager->EnableDownload = true;
    manager->Initial();
    manager->LoadPackageFile(server.Url("/res/"));
    // EXPECT and not ASSERT, since a fatal assertion can only be used in a function returning
    // void.
    EXPECT_TRUE(RunUntil([&] { return !manager->ResourceNames().empty(); }));
    return manager;
  }
};

TEST_F(LoopbackDownloadTest, AManifestOfTwoPackagesIsDownloadedVerifiedAndMarked) {
  Serve("scenes_a", kPackageA);
  Serve("scenes_b", kPackageB);
  // Nested braces of string and value pairs turn into JSON objects, here one per package name.
  auto* manager = StartManager({{"scenes_a", {{"len", kPackageA.size()}, {"md5", Md5(kPackageA)}}},
                                {"scenes_b", {{"len", kPackageB.size()}, {"md5", Md5(kPackageB)}}}});
  manager->AddDownloadQueue("scenes_a");
  manager->AddDownloadQueue("scenes_b");
  ASSERT_TRUE(RunUntil([&] { return manager->DownloadQueue().empty(); }));
  for (const char* name : {"scenes_a", "scenes_b"}) {
    EXPECT_EQ(manager->GetResourceInfo(name)->State(), State::Finished) << name;
    // The .info file marks a package that passed its check; the rejected one in the next test must
    // not have it.
    EXPECT_TRUE(fs::exists(manager->LocalDownloadPath() + name + ".info"));
  }
  EXPECT_EQ(engine::files::ReadAll(manager->LocalDownloadPath() + "scenes_a"), kPackageA);
}

TEST_F(LoopbackDownloadTest, ATruncatedPackageAndAWrongDigestAreRejected) {
  server.server().Get("/res/scenes_cut", [](const httplib::Request&, httplib::Response& res) {
    // Announces 1000 bytes but delivers 500. The second call comes with offset 500 and returns
    // false, which ends the connection early, so the client sees a broken transfer and not a short
    // file.
    res.set_content_provider(1000, "application/octet-stream", [](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset > 0) return false;  // the connection drops halfway
      std::string half(500, 'c');
      sink.write(half.data(), half.size());
      return true;
    });
  });
  Serve("scenes_bad", "not what the manifest says");
  // The manifest is right about scenes_cut, so only the broken transfer can reject it. For
  // scenes_bad the length, 26, matches the served text and only the digest differs.
  auto* manager = StartManager({{"scenes_cut", {{"len", 1000}, {"md5", Md5(std::string(1000, 'c'))}}},
                                {"scenes_bad", {{"len", 26}, {"md5", Md5("what the manifest says....")}}}});
  manager->AddDownloadQueue("scenes_cut");
  ASSERT_TRUE(RunUntil([&] { return world.log.Contains("Failed to download: "); }));
  EXPECT_EQ(manager->GetResourceInfo("scenes_cut")->State(), State::None);
  EXPECT_FALSE(fs::exists(manager->LocalDownloadPath() + "scenes_cut"));
  // The partial file must be gone as well, not just the final one.
  EXPECT_FALSE(fs::exists(manager->LocalDownloadPath() + "scenes_cut.download"));

  manager->RemoveResource("scenes_cut");
  manager->InsertDownloadToNext("scenes_bad");
  // This transfer completes, so the failure shows up in the file check and not as a failed
  // download.
  ASSERT_TRUE(RunUntil([&] { return world.log.Contains("Failed to CheckFile: scenes_bad"); }));
  EXPECT_EQ(manager->GetResourceInfo("scenes_bad")->State(), State::None);
  EXPECT_FALSE(fs::exists(manager->LocalDownloadPath() + "scenes_bad"));
  EXPECT_FALSE(fs::exists(manager->LocalDownloadPath() + "scenes_bad.info"));
}

TEST_F(LoopbackDownloadTest, AStalledTransferIsEndedByTheLowSpeedAbort) {
  server.server().Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(100000, "application/octet-stream", [this](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset == 0) {
        sink.write("0123456789", 10);
        return true;
      }
      // Holds the connection without data for up to 500 * 10 ms = 5 s, or until release is set.
      for (int i = 0; i < 500 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return false;
    });
  });
  server.Start();
  // Fewer than 100 bytes per second for 1 s ends the transfer. The ten bytes sent at the start are
  // too few to prevent that.
  world.http->DownloadLowSpeedLimit = 100;
  world.http->DownloadLowSpeedTime = 1;
  vh::WaitForHttpProgressCallback<engine::WebRequestPtr> wait;
  world.http->Download(server.Url("/stall"), (world.folder() / "stall.bin").string(), wait.ProgressCallback());
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunUntil([&] { return !wait.KeepWaiting(); }));
  auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(wait.Error());
  EXPECT_EQ(vh::ErrorMessage(wait.Error()), "WebRequest get error:Request timeout url:" + server.Url("/stall"));
  // Less than the handler's 5 s stall, so it was the client that gave up and not the server that
  // closed.
  EXPECT_LT(took, std::chrono::seconds(4));
  EXPECT_FALSE(fs::exists(world.folder() / "stall.bin"));
  // Lets the handler go at once. If an ASSERT above leaves the test early, the fixture's
  // destructor does it instead.
  release = true;
}

}  // namespace
