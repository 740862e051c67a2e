/*
 * Runs HTTP and file-storage checks by hand and writes what happens to the log. Start binds the
 * two request handlers to their controls; the download and file handlers are plain public methods
 * that wait for a caller. The requests share the cookie field: the login reply stores its
 * Set-Cookie value there and the version request sends it back, so a login must have been answered
 * first for that request to carry the server's cookie.
 */
#include "shell/debug/Test1.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/net/HttpManager.h"
#include "core/storage/StringEncryptFile.h"
#include "core/storage/StringFile.h"
#include "platform/data/JsonMapper.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/ClockSource.h"
#include "player/data/PlayerData.h"
#include "shell/debug/Test2.h"

namespace vh {
namespace {

std::filesystem::path LocalFile(const char* name) {
  return std::filesystem::path(engine::Application::persistentDataPath()) / name;
}

// Wraps two plain functions in the callback object the HTTP client takes, dropping the std::any
// argument that both events pass. The shared pointer is returned so that a caller can add more
// listeners, as Login_Click22 does for progress.
WebRequestCallback Reply(std::function<void(const engine::WebRequestPtr&)> success,
                         std::function<void(const AsyncError&)> failure) {
  auto callback = std::make_shared<ProgressCallback<engine::WebRequestPtr>>();
  callback->OnFinish.Add([success = std::move(success)](const engine::WebRequestPtr& request, const std::any&) {
    success(request);
  });
  callback->OnError.Add([failure = std::move(failure)](const AsyncError& error, const std::any&) { failure(error); });
  return callback;
}

// The handlers return on null, so a missing client costs one log line and sends no request.
IHttpClient* Client() {
  IHttpClient* client = IHttpClient::Current();
  if (!client) engine::Debug::LogError("Test1: no http client");
  return client;
}

}  // namespace

void Test1::Start() {
  // The click handlers hold a Ref and look it up at each click instead of capturing this, so that
  // a click after the component is gone does nothing.
  engine::Ref<Test1> self(this);
  if (Login)
    Login->Click.Add([self](engine::PointerEventData&) {
      if (Test1* test = self.get()) test->Login_Click();
    });
  if (LoadVer)
    LoadVer->Click.Add([self](engine::PointerEventData&) {
      if (Test1* test = self.get()) test->LoadVer_Click();
    });
  // Round trip of a default record: written to JSON, read back, then written again, so that the
  // log shows what survives the mapper.
  const std::string written = engine::JsonMapper::ToJson(PlayerData{});
  const engine::JsonResult<PlayerData> read = engine::JsonMapper::ToObject<PlayerData>(written);
  engine::Debug::Log(read.Ok() ? engine::JsonMapper::ToJson(*read.value) : "Test1: the fresh record did not read back");
}

void Test1::Update() {
  if (text) text->SetText(std::to_string(engine::WallClock::UnixSeconds()));
}

void Test1::Login_Click() {
  IHttpClient* client = Client();
  if (!client) return;
  const nlohmann::ordered_json body = {{"msgId", "LoginReq"}, {"sessionKey", TestKey}};
  engine::Ref<Test1> self(this);
  client->HttpPost(ServerAddress + "/login", HttpManager::ContentType_Json, body.dump(), nullptr,
                   Reply(
                       [self](const engine::WebRequestPtr& request) {
                         // A reply without the header gives an empty string, which also replaces
                         // any cookie kept from an earlier login.
                         const std::string setCookie = request->GetResponseHeader("Set-Cookie").value_or("");
                         engine::Debug::Log("22222");
                         engine::Debug::Log(setCookie);
                         if (Test1* test = self.get()) test->cookie = setCookie;
                       },
                       [](const AsyncError&) { engine::Debug::Log("11111"); }),
                   0);
}

void Test1::LoadVer_Click() {
  // Added before the client check, so the component appears even when no request can be sent.
  gameObject()->AddComponent<Test2>();
  IHttpClient* client = Client();
  if (!client) return;
  const nlohmann::ordered_json body = {{"msgId", "GetPlayerDataVersionReq"}};
  // The cookie is read at click time, so a login answered after this click has no effect on this
  // request.
  const HttpHeaders headers = {{"Cookie", cookie}};
  client->HttpPost(ServerAddress + "/getPlayerDataVersion", HttpManager::ContentType_Json, body.dump(), &headers,
                   Reply(
                       [](const engine::WebRequestPtr& request) {
                         engine::Debug::Log("22222");
                         engine::Debug::Log(request->GetResponseHeader("Set-Cookie").value_or(""));
                         engine::Debug::Log(request->downloadedData());
                       },
                       [](const AsyncError& error) {
                         engine::Debug::Log("11111");
                         engine::Debug::Log(ErrorMessage(error));
                       }),
                   0);
}

void Test1::Login_Click22() {
  IHttpClient* client = Client();
  if (!client) return;
  WebRequestCallback callback = Reply(
      [](const engine::WebRequestPtr& request) {
        engine::Debug::Log("22222");
        engine::Debug::Log(request->url());
      },
      [](const AsyncError&) { engine::Debug::Log("11111"); });
  // Attached before Download is called, so that reports from the very start of the transfer are
  // logged too.
  callback->OnProgress.Add([](float progress, const std::any&) { engine::Debug::Log(std::to_string(progress)); });
  client->Download(DownloadLink, LocalFile(kDownloadFile).string(), callback);
}

void Test1::Login_Click1() {
  StringFile file;
  // Loading comes before saving, so the log shows what the previous run left. A file that cannot
  // be loaded is logged as an empty line.
  engine::Debug::Log(file.Load(LocalFile(kPlainFile)).value_or(""));
  const nlohmann::ordered_json data = {{"int", 1}, {"aaamap", {{"fff", "aaaa"}}}};
  if (!file.Save(LocalFile(kPlainFile), data.dump())) engine::Debug::LogError("Test1: the plain file was not saved");
}

void Test1::LoadVer_Click1() {
  // Same order and same data as Login_Click1, so the two results can be compared; only the storage
  // class and the file name differ.
  StringEncryptFile file(TestPassword);
  engine::Debug::Log(file.Load(LocalFile(kEncryptFile)).value_or(""));
  const nlohmann::ordered_json data = {{"int", 1}, {"aaamap", {{"fff", "aaaa"}}}};
  if (!file.Save(LocalFile(kEncryptFile), data.dump())) engine::Debug::LogError("Test1: the enciphered file was not saved");
}

}  // namespace vh
