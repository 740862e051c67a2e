#pragma once
// A test world for network code: a stepped frame loop, captured log lines, a scripted web
// transport, an HttpManager, the device online and a scratch persistent data folder. Undone
// when it goes.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/net/HttpManager.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/net/ScriptedTransport.h"

namespace vhtest {

class NetTestWorld {
 public:
  NetTestWorld() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    mFolder = std::filesystem::temp_directory_path() /
              ("vh_net_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(mFolder);
    std::filesystem::create_directories(mFolder);
    engine::Application::SetPersistentDataPath(mFolder.string());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    transport = ScriptedTransport::Install();
    root = engine::GameObject::Create("Global");
    http = root->AddComponent<vh::HttpManager>();
  }
  ~NetTestWorld() {
    engine::IWebTransport::Install(nullptr);
    engine::Device::Current().Reset();
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
  }
  NetTestWorld(const NetTestWorld&) = delete;
  NetTestWorld& operator=(const NetTestWorld&) = delete;

  const std::filesystem::path& folder() const { return mFolder; }
  void SetOffline() { engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable); }

  // Steps until the condition holds, at most the given frames; true when it held.
  template <class Condition>
  bool StepUntil(Condition condition, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      game.Step();
    }
    return condition();
  }

  TestGame game;
  LogCapture log;
  std::shared_ptr<ScriptedTransport> transport;
  engine::GameObject* root = nullptr;
  vh::HttpManager* http = nullptr;

 private:
  std::filesystem::path mFolder;
};

}  // namespace vhtest
