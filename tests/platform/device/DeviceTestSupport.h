/*
 * Isolates a device test from the machine and from other tests: SetUp resets the shared device,
 * gives it an empty folder and starts collecting log lines, and TearDown takes this back. A
 * derived fixture that overrides either method has to call the base version too.
 */
#pragma once
// A fresh device with its persistent data folder in a new temporary folder, and the log lines
// written meanwhile.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/log/Debug.h"

namespace engine::testing {

class DeviceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes that run at the same time out of each
    // other's folders.
    mFolder = std::filesystem::temp_directory_path() /
              ("vh_device_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(mFolder);
    std::filesystem::create_directories(mFolder);
    // Has to come before the path is set, since a reset forgets the data folder.
    Device::Current().Reset();
    Application::SetPersistentDataPath(mFolder.string());
    mLogId = Debug::AddLogReceived([this](std::string_view message, std::string_view, LogType type) {
      mLines.push_back({type, std::string(message)});
    });
  }

  void TearDown() override {
    // The handler holds a pointer to this fixture, so it is removed before the fixture goes.
    Debug::RemoveLogReceived(mLogId);
    Device::Current().Reset();
    std::filesystem::remove_all(mFolder);
  }

  // Matches the exact type and a part of the message, over the lines collected since SetUp.
  bool Logged(LogType type, const std::string& part) const {
    for (const auto& line : mLines) {
      if (line.type == type && line.message.find(part) != std::string::npos) return true;
    }
    return false;
  }

  struct Line {
    LogType type;
    std::string message;
  };

  std::filesystem::path mFolder;
  std::vector<Line> mLines;
  int mLogId = 0;
};

}  // namespace engine::testing
