/*
 * Starts a local HTTPS server with a fresh self-signed certificate for each case, fetches one page
 * through CurlTransport and compares the outcome with the expected reason. The certificate's files
 * go to the server and, where the case trusts it, also to the transport as its CA file. Fetch
 * drives the transport, and the log and the request's error are checked after it.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/net/CurlTransport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/net/LoopbackServer.h"
#include "tests/support/net/TestCertificate.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder(const std::string& name) {
  fs::path folder = fs::temp_directory_path() / ("vh_tls_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

engine::WebRequestPtr Fetch(const std::shared_ptr<engine::CurlTransport>& transport, const std::string& url) {
  auto request = engine::WebRequest::Create("GET", url);
  // The request's own limit of 5 s lies below the loop's 6 s, so a stalled connection should end
  // as a reported error. The loop's limit only keeps the test from hanging, and the request may
  // then come back unfinished.
  request->SetTimeout(5);
  request->SendWebRequest(transport);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
  while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
    // The caller drives the transport: the loop polls it until the request is done.
    transport->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request;
}

// Peers and host names are always verified: an expired certificate, an unknown authority or a
// certificate for another name fails the request, and the log and the error say which it was;
// a trusted one for this address passes.
TEST(CertificateValidation, OnlyATrustedCertificateForTheAddressIsAccepted) {
  // Each failing case differs from the trusted one in a single point, so only that point can cause
  // the failure. The expired one is valid from 172800 s to 86400 s before now, two days ago to one
  // day ago. The reasons are texts of the TLS and curl libraries and change if those word them
  // differently.
  struct Case {
    const char* name;
    const char* subjectAltName;
    bool trustIt;
    vhtest::CertificateValidity validity;
    const char* reason;  // empty when accepted
  } cases[] = {
      {"trusted", "IP:127.0.0.1", true, {}, ""},
      {"expired", "IP:127.0.0.1", true, {-3600 * 48, -3600 * 24}, "SSL certificate problem: certificate has expired"},
      {"unknown_authority", "IP:127.0.0.1", false, {}, "SSL certificate problem: self-signed certificate"},
      {"other_name", "DNS:example.test", true, {},
       "SSL: no alternative certificate subject name matches target host name '127.0.0.1'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool accepted = *c.reason == '\0';
    fs::path folder = Folder(c.name);
    auto files = vhtest::MakeSelfSignedCertificate(folder, c.subjectAltName, c.validity);
    vhtest::LoopbackServer server(files.certificate, files.key);
    server.server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server.Start();
    // Made anew for each case, so a message from the case before cannot satisfy the checks.
    vhtest::LogCapture log;
    {
      // The inner block ends the request and the transport while the server and the log capture
      // still exist.
      auto transport = std::make_shared<engine::CurlTransport>();
      // A self-signed certificate is its own issuer, so naming it as the CA file is enough to
      // trust it.
      if (c.trustIt) transport->SetCaFile(files.certificate);
      auto request = Fetch(transport, server.Url("/"));
      ASSERT_TRUE(request->isDone());
      EXPECT_EQ(!request->isNetworkError(), accepted) << request->error();
      if (accepted) {
        EXPECT_FALSE(log.Contains("Failed to SSL certificate validation."));
        EXPECT_EQ(request->downloadedData(), "ok");
      } else {
        EXPECT_TRUE(log.Contains(std::string("Failed to SSL certificate validation. ") + c.reason));
        EXPECT_EQ(request->error(), std::string("Unable to complete SSL connection: ") + c.reason);
      }
    }
    fs::remove_all(folder);
  }
}

}  // namespace
