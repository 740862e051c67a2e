// The background download's manifest "packageinfo.json": the download task fetches it (here a
// client that writes the input as the fetched file), reads it and queues every package it
// names; package fetches give empty files, which must fail their check.
#include <cstdint>
#include <string>

#include "core/net/IHttpClient.h"
#include "core/resources/BackendDownloadManager.h"
#include "platform/io/Files.h"
#include "platform/object/Component.h"
#include "platform/object/World.h"
#include "tests/fuzz/support/FuzzGame.h"

namespace {

class FileClient final : public engine::Component, public vh::IHttpClient {
 public:
  std::string manifest;

  void HttpGet(const std::string&, const vh::HttpHeaders*, vh::WebRequestCallback cb, int) override { Refuse(cb); }
  void HttpPost(const std::string&, const std::string&, std::string, const vh::HttpHeaders*, vh::WebRequestCallback cb,
                int) override {
    Refuse(cb);
  }
  void Download(const std::string& url, const std::string& path, vh::WebRequestCallback cb) override {
    bool isManifest = url.ends_with(vh::BackendDownloadManager::PackageFilename);
    engine::files::WriteAtomic(path, isManifest ? manifest : std::string());
    cb->TouchFinish(engine::WebRequest::Create("GET", url));
  }

 private:
  static void Refuse(const vh::WebRequestCallback& cb) { cb->TouchError(vh::MakeAsyncError("offline")); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FileClient* client = [] {
    auto* made = vhfuzz::FuzzGame::Get().root()->AddComponent<FileClient>();
    vh::IHttpClient::SetCurrent(made);
    return made;
  }();
  client->manifest.assign(reinterpret_cast<const char*>(data), size);

  engine::GameObject* holder = engine::GameObject::Create("BackendDownload", vhfuzz::FuzzGame::Get().root());
  auto* manager = holder->AddComponent<vh::BackendDownloadManager>();
  manager->EnableDownload = true;
  manager->Initial();
  manager->LoadPackageFile("https://download.invalid/");
  vhfuzz::FuzzGame::Get().StepFrames(2);
  for (const std::string& name : manager->ResourceNames()) manager->AddDownloadQueue(name);
  vhfuzz::FuzzGame::Get().StepFrames(3);
  engine::DestroyImmediate(holder);
  return 0;
}
