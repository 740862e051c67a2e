#pragma once
// A frame loop with its own streaming and persistent folders, a started resource manager,
// bundle writers and recording callbacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/async/ProgressCallback.h"
#include "core/resources/ResourceManager.h"
#include "platform/assets/Asset.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vhtest {

struct BundleItem {
  std::string name;
  engine::AssetType type;
  std::string data;
};

// What a progress callback heard.
template <class T>
struct Outcome {
  int finishes = 0;
  int errors = 0;
  int progresses = 0;
  T result{};
  std::string error;
};

template <class T>
vh::ProgressCallbackPtr<T> Record(std::shared_ptr<Outcome<T>> outcome) {
  auto cb = std::make_shared<vh::ProgressCallback<T>>();
  cb->OnFinish.Add([outcome](const T& result, const std::any&) {
    ++outcome->finishes;
    outcome->result = result;
  });
  cb->OnError.Add([outcome](const vh::AsyncError& error, const std::any&) {
    ++outcome->errors;
    outcome->error = vh::ErrorMessage(error);
  });
  cb->OnProgress.Add([outcome](float, const std::any&) { ++outcome->progresses; });
  return cb;
}

class ResourceFixture : public ::testing::Test {
 protected:
  ResourceFixture();
  ~ResourceFixture() override;

  std::filesystem::path streaming() const { return mRoot / "streaming"; }
  std::filesystem::path packages() const { return mRoot / "persistent" / "packages"; }
  static void WriteBundle(const std::filesystem::path& path, const std::vector<BundleItem>& items);
  // A downloaded bundle with the marker the background download writes after checking it.
  void WriteDownloaded(const std::string& group, const std::vector<BundleItem>& items, bool validMarker);
  static std::string TemplateJson(const std::string& name) { return "{\"name\": \"" + name + "\"}"; }

  TestGame game;
  LogCapture log;
  vh::ResourceManager* manager = nullptr;

 private:
  std::filesystem::path mRoot;
};

}  // namespace vhtest
