#pragma once
// The shipped game started from its start scene on the simulated clock, with a data folder of its
// own and its log silenced: what the benchmarks of whole-game frames stand on.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/StartScene.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "shell/platform/ShellStartupServices.h"

namespace bench {

class BenchGame {
 public:
  // beforeStart runs once the runtime exists and before the start scene is read (frame hooks that
  // must come first).
  explicit BenchGame(const std::string& name, const std::function<void(engine::Runtime&)>& beforeStart = {})
      : mData(std::filesystem::temp_directory_path() / ("vh_bench_" + name + "_" + std::to_string(::getpid()))) {
    engine::Debug::SetLogHandler(std::make_shared<QuietLog>());
    std::filesystem::remove_all(mData);
    std::filesystem::create_directories(mData);
    engine::Application::SetPersistentDataPath(mData.string());
    engine::Application::SetStreamingAssetsPath(VH_STREAMING_ASSETS);
    auto clock = std::make_unique<engine::ManualClockSource>(1'800'000'000'000);
    mClock = clock.get();
    mRuntime = std::make_unique<engine::Runtime>(std::move(clock));
    if (beforeStart) beforeStart(*mRuntime);
    vh::IStartupServices::Register(&mServices);
    mStarted = vh::app::LoadStartScene(VH_START_SCENE);
  }
  ~BenchGame() {
    mRuntime.reset();
    vh::IStartupServices::Register(nullptr);
    std::filesystem::remove_all(mData);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  bool started() const { return mStarted; }
  const std::filesystem::path& dataFolder() const { return mData; }
  void Step() {
    mClock->Advance(1.0 / 60.0);
    mRuntime->Frame();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }

 private:
  class QuietLog final : public engine::ILogHandler {
   public:
    void LogFormat(engine::LogType, std::string_view) override {}
  };

  std::filesystem::path mData;
  engine::ManualClockSource* mClock = nullptr;
  std::unique_ptr<engine::Runtime> mRuntime;
  vh::ShellStartupServices mServices;
  bool mStarted = false;
};

}  // namespace bench
