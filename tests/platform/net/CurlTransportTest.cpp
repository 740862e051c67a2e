/*
 * Sends requests through CurlTransport to a local HTTP server and checks replies, error flags and
 * texts, and downloads to a file. The fixture sets up the routes before it starts the server, and
 * Run polls the transport until a request ends. The slow route watches the release flag, which the
 * destructor sets so that a handler still waiting can finish.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/io/Files.h"
#include "platform/net/CurlTransport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/net/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using engine::WebRequest;

class CurlTransportTest : public ::testing::Test {
 protected:
  CurlTransportTest() {
    auto& s = server.server();
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Reply", "yes");
      res.set_content("hello body", "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-A") + "|" + req.body,
                      "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Waits at most 300 times 10 ms, about 3 s, which is well over the 1 s limit of the request
      // that is meant to time out.
      for (int i = 0; i < 300 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    server.Start();
    folder = fs::temp_directory_path() / ("vh_curl_transport_test_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~CurlTransportTest() override {
    // Set in the destructor's body, before the members are destroyed, so a handler in /slow leaves
    // its loop before the server is taken down.
    release = true;
    fs::remove_all(folder);
  }
  // Polls the transport until the request is done or 5 s passed.
  void Run(const engine::WebRequestPtr& request) {
    request->SendWebRequest(transport);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
      transport->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // ASSERT needs a function that returns void, and it leaves only Run: the calling test goes on
    // after a failure here.
    ASSERT_TRUE(request->isDone());
  }

  // Declared before the server, so it is destroyed after it; the /slow handler reads it from the
  // server's side.
  std::atomic<bool> release{false};
  vhtest::LoopbackServer server;
  vhtest::LogCapture log;
  std::shared_ptr<engine::CurlTransport> transport = std::make_shared<engine::CurlTransport>();
  fs::path folder;
};

TEST_F(CurlTransportTest, GetAndPostCarryHeadersBodiesAndReplies) {
  auto get = WebRequest::Create("GET", server.Url("/hello"));
  Run(get);
  EXPECT_EQ(get->responseCode(), 200);
  EXPECT_EQ(get->downloadedData(), "hello body");
  // Sent as X-Reply and asked for as x-reply: header names are looked up without regard to case.
  EXPECT_EQ(get->GetResponseHeader("x-reply"), "yes");
  EXPECT_FALSE(get->isNetworkError() || get->isHttpError());
  EXPECT_FLOAT_EQ(get->downloadProgress(), 1.0f);

  auto post = WebRequest::Create("POST", server.Url("/echo"));
  post->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  post->SetRequestHeader("X-A", "b");
  // The length is given because the body holds a zero byte: 7 characters of JSON, the zero and the
  // z make 9. The reply adds 33 for the content type and 3 for "|b|", so 45.
  post->SetUploadData(std::string("{\"a\":1}\0z", 9));
  Run(post);
  EXPECT_EQ(post->downloadedData(), std::string("application/x-www-form-urlencoded|b|{\"a\":1}\0z", 45));
}

TEST_F(CurlTransportTest, FailuresSetTheirFlagsAndTexts) {
  auto missing = WebRequest::Create("GET", server.Url("/missing"));
  Run(missing);
  EXPECT_TRUE(missing->isHttpError());
  // The server did answer, so a 404 counts as an HTTP error and not as a network error.
  EXPECT_FALSE(missing->isNetworkError());
  EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");

  auto late = WebRequest::Create("GET", server.Url("/slow"));
  late->SetTimeout(1);
  auto start = std::chrono::steady_clock::now();
  Run(late);
  EXPECT_TRUE(late->isNetworkError());
  EXPECT_EQ(late->error(), "Request timeout");
  // The bound lies below the roughly 3 s of the handler, so the request must have ended by its own
  // limit and not by the reply.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));

  // Relies on nothing listening on port 1 of this machine.
  auto refused = WebRequest::Create("GET", "http://127.0.0.1:1/x");
  Run(refused);
  EXPECT_EQ(refused->error(), "Cannot connect to destination host");

  auto aborted = WebRequest::Create("GET", server.Url("/slow"));
  aborted->SendWebRequest(transport);
  // One poll before the abort lets the transport work on the request. Abort then takes effect at
  // once: the flags and the running count are checked with no further poll.
  transport->Poll();
  aborted->Abort();
  EXPECT_TRUE(aborted->isNetworkError());
  EXPECT_EQ(aborted->error(), "Request aborted");
  EXPECT_EQ(transport->runningCount(), 0u);
}

TEST_F(CurlTransportTest, DownloadsLandUnderTheirNameOnlyWhenComplete) {
  fs::path target = folder / "file.bin";
  ASSERT_TRUE(engine::files::WriteAtomic(target, "previous"));
  auto missing = WebRequest::Create("GET", server.Url("/missing"));
  missing->SetDownloadFile(target);
  Run(missing);
  EXPECT_TRUE(missing->isHttpError());
  // The body of the error page must not replace a file that is already there.
  EXPECT_EQ(engine::files::ReadAll(target), "previous");

  auto ok = WebRequest::Create("GET", server.Url("/hello"));
  ok->SetDownloadFile(target);
  Run(ok);
  EXPECT_EQ(engine::files::ReadAll(target), "hello body");
  // The bytes go to the file only and are not kept in memory too. The single entry checked next
  // shows that neither request left a partial file.
  EXPECT_TRUE(ok->downloadedData().empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
