// vesperhollow: builds the start scene from its file and runs the frame loop.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameWindow.h"
#include "app/StartScene.h"
#include "platform/device/Application.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/UiFrameHooks.h"
#include "shell/platform/ShellStartupServices.h"

namespace {

double FrameSeconds() {
  int rate = engine::Application::targetFrameRate();
  return 1.0 / (rate > 0 ? rate : 60);
}

std::string DefaultStartScene(const char* argv0) {
  std::error_code error;
  auto exe = std::filesystem::canonical("/proc/self/exe", error);
  auto folder = error ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
  return (folder / "startscene.json").string();
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = vh::app::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), DefaultStartScene(argv[0]));
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), vh::app::AppUsage());
    return 2;
  }
  const vh::app::AppOptions& options = *parsed.options;
  if (options.dataDir) engine::Application::SetPersistentDataPath(*options.dataDir);
  std::error_code folderError;
  std::filesystem::create_directories(engine::Application::persistentDataPath(), folderError);
  if (folderError) {
    std::fprintf(stderr, "Cannot use the data folder %s: %s\n", engine::Application::persistentDataPath().c_str(),
                 folderError.message().c_str());
    return 1;
  }

  // A window where one can be had, else a headless run on a simulated clock that starts at the
  // present wall time. The window outlives the frame loop.
  bool badProfile = false;
  std::unique_ptr<vh::app::GameWindow> window;
  if (!options.headless) window = vh::app::GameWindow::Open(options.profile, badProfile);
  if (badProfile) return 2;
  engine::ManualClockSource* simulated = nullptr;
  std::unique_ptr<engine::IClockSource> clock;
  if (window) {
    clock = std::make_unique<engine::SystemClockSource>();
  } else {
    auto manual = std::make_unique<engine::ManualClockSource>(engine::SystemClockSource().UnixMillis());
    simulated = manual.get();
    clock = std::move(manual);
    if (!options.frames) std::fprintf(stderr, "Running headless until the game quits; --frames N stops after N frames.\n");
  }
  engine::Runtime runtime(std::move(clock));
  if (window) window->Attach(runtime);
  // Input is sampled and the canvases laid out every frame, with or without a canvas yet.
  engine::UiFrameHooks::Acquire();
  engine::InputDriver scriptedInput;
  if (options.inputScript && !scriptedInput.LoadFile(*options.inputScript)) return 1;
  vh::ShellStartupServices services;
  vh::IStartupServices::Register(&services);
  if (!vh::app::LoadStartScene(options.startScene)) return 1;

  auto nextFrame = std::chrono::steady_clock::now();
  for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (engine::Application::quitRequested()) break;
    if (window && !window->PumpEvents()) break;
    if (simulated) simulated->Advance(FrameSeconds());
    runtime.Frame();
    if (window) {
      // No vsync: the frame rate is kept by waiting out the rest of the frame.
      nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(FrameSeconds()));
      std::this_thread::sleep_until(nextFrame);
    }
  }
  if (options.screenshot) {
    if (!window) std::fprintf(stderr, "--screenshot needs a window (a display, or xvfb-run).\n");
    else if (!window->SaveScreenshot(*options.screenshot)) std::fprintf(stderr, "Could not write %s\n", options.screenshot->c_str());
  }
  vh::IStartupServices::Register(nullptr);
  engine::UiFrameHooks::Release();
  return 0;
}
