/*
 * Builds one manual clock, runtime, scratch folder and root object per process, then drives frames
 * by moving the clock on before running the runtime.
 */
#include "tests/fuzz/support/FuzzGame.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/device/Application.h"
#include "platform/log/Debug.h"

namespace vhfuzz {
namespace {

class SilentLogHandler final : public engine::ILogHandler {
 public:
  void LogFormat(engine::LogType, std::string_view) override {}
};

}  // namespace

FuzzGame& FuzzGame::Get() {
  // Never destroyed: objects of the last input may still be alive at exit.
  static FuzzGame* game = new FuzzGame();
  return *game;
}

FuzzGame::FuzzGame() {
  engine::Debug::SetLogHandler(std::make_shared<SilentLogHandler>());
  auto clock = std::make_unique<engine::ManualClockSource>();
  // Taken before the move: the runtime then owns the clock, and Step still has to advance it.
  mClock = clock.get();
  mRuntime = std::make_unique<engine::Runtime>(std::move(clock));
  // The process id in the name keeps targets running side by side out of each other's folder.
  mFolder = (std::filesystem::temp_directory_path() / ("vh_fuzz_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(mFolder);
  engine::Application::SetPersistentDataPath(mFolder);
  std::atexit([] {
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing out of the exit
    // handler.
    std::filesystem::remove_all(Get().folder(), ignored);
  });
  mRoot = engine::GameObject::Create("Global");
}

void FuzzGame::Step() {
  mClock->Advance(1.0 / 60.0);
  mRuntime->Frame();
}

void FuzzGame::StepFrames(int count) {
  for (int i = 0; i < count; ++i) Step();
}

}  // namespace vhfuzz
