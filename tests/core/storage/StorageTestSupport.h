#pragma once
// Shared pieces of the storage tests: a scratch folder, captured log lines, and a file system
// that fails one step of an atomic write as a crash would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/io/PosixFileSystem.h"
#include "platform/log/Debug.h"

namespace storagetest {

class ScratchFolder {
 public:
  ScratchFolder() {
    mPath = std::filesystem::temp_directory_path() /
            ("vh_storage_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(::getpid()));  // other runs of the suite may share the machine
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
  }
  ~ScratchFolder() { std::filesystem::remove_all(mPath); }
  const std::filesystem::path& Path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

// A test whose scratch folder is the persistent data folder while it runs.
class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() {
    mPreviousFolder = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(folder.Path().string());
  }
  ~DataFolderTest() override { engine::Application::SetPersistentDataPath(mPreviousFolder); }

  ScratchFolder folder;

 private:
  std::string mPreviousFolder;
};

class LogCapture : public engine::ILogHandler {
 public:
  std::vector<std::string> errors;
  void LogFormat(engine::LogType type, std::string_view message) override {
    if (type == engine::LogType::Error) errors.emplace_back(message);
  }
  bool Contains(std::string_view text) const {
    for (const auto& line : errors) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// Installs a log capture for the scope.
class ScopedLogCapture {
 public:
  ScopedLogCapture() : mPrevious(engine::Debug::GetLogHandler()) { engine::Debug::SetLogHandler(mCapture); }
  ~ScopedLogCapture() { engine::Debug::SetLogHandler(mPrevious); }
  const LogCapture& Log() const { return *mCapture; }

 private:
  std::shared_ptr<LogCapture> mCapture = std::make_shared<LogCapture>();
  std::shared_ptr<engine::ILogHandler> mPrevious;
};

// The process stops after the temporary file is written and before it replaces the target.
class CrashBeforeRename : public engine::files::PosixFileSystem {
 public:
  bool Rename(const std::filesystem::path&, const std::filesystem::path&) override {
    errno = EIO;
    return false;
  }
  void Remove(const std::filesystem::path&) override {}  // a crashed process cleans nothing up
};

class ScopedCrashBeforeRename {
 public:
  ScopedCrashBeforeRename() { engine::files::SetFileSystem(std::make_shared<CrashBeforeRename>()); }
  ~ScopedCrashBeforeRename() { engine::files::SetFileSystem(nullptr); }
};

}  // namespace storagetest
