#include "app/GameRun.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/GameWindow.h"
#include "app/MicrophoneSetup.h"
#include "app/PlayOnStart.h"
#include "app/RunPlan.h"
#include "app/ScopeExit.h"
#include "app/ScriptStops.h"
#include "app/StartScene.h"
#include "app/StopSignals.h"
#include "core/startup/IStartupServices.h"
#include "core/switch/ServiceProvider.h"
#include "platform/audio/Microphone.h"
#include "platform/device/Application.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/loop/Time.h"
#include "platform/net/IWebTransport.h"
#include "platform/net/SettledWebTransport.h"
#include "platform/reflect/IAssetResolver.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/UiFrameHooks.h"
#include "shell/platform/ShellStartupServices.h"

namespace vh::app {
namespace {

double FrameSeconds() {
  int rate = engine::Application::targetFrameRate();
  return 1.0 / (rate > 0 ? rate : 60);
}

std::unique_ptr<engine::IClockSource> MakeClock(const RunPlan& plan, engine::ManualClockSource*& simulated) {
  simulated = nullptr;
  if (!plan.simulatedClock) return std::make_unique<engine::SystemClockSource>();
  // A simulated clock starts at the present wall time, on a whole second: the start-up seeds the
  // random generator with the clock's milliseconds, so every simulated run draws the same numbers.
  const std::int64_t now = engine::SystemClockSource().UnixMillis();
  auto manual = std::make_unique<engine::ManualClockSource>(now - now % 1000);
  simulated = manual.get();
  return manual;
}

}  // namespace

int RunGame(const AppOptions& options) {
  // The window outlives the frame loop.
  std::unique_ptr<GameWindow> window;
  if (!options.headless) window = GameWindow::Open(options.profile);
  const RunPlan plan = PlanRun(options, window != nullptr);
  if (plan.announceHeadless) std::fprintf(stderr, "%s\n", kHeadlessNotice);
  SetUpMicrophone(options.microphone, window != nullptr);
  ScopeExit removeMicrophones([] { engine::Microphone::RemoveAllDevices(); });

  engine::ManualClockSource* simulated = nullptr;
  auto runtime = std::make_unique<engine::Runtime>(MakeClock(plan, simulated));
  // On the simulated clock a reply's frame must not depend on the machine's speed.
  if (plan.simulatedClock) engine::IWebTransport::Install(std::make_shared<engine::SettledWebTransport>());
  ScopeExit uninstallTransport([] { engine::IWebTransport::Install(nullptr); });
  std::vector<ScriptStop> stops;
  if (options.screenshots) {
    if (!window) {
      std::fprintf(stderr, "--screenshots needs a window (a display, or xvfb-run).\n");
      return 1;
    }
    ScriptStopsResult read = ReadScriptStops(*options.inputScript);
    if (!read.error.empty()) {
      std::fprintf(stderr, "%s\n", read.error.c_str());
      return 1;
    }
    stops = std::move(read.stops);
    std::error_code folderError;
    std::filesystem::create_directories(*options.screenshots, folderError);
  }
  std::size_t nextStop = 0;
  // With screenshots at the stops only the stops' frames are drawn: the software renderer would
  // spend minutes on a long road's other frames.
  if (window && options.screenshots) {
    window->Attach(*runtime, [&stops, &nextStop] {
      return nextStop < stops.size() && engine::Time::frameCount() >= stops[nextStop].frame;
    });
  } else if (window) {
    window->Attach(*runtime);
  }
  StopSignals stopSignals;

  // Input is sampled and the canvases laid out every frame, with or without a canvas yet.
  engine::UiFrameHooks::Acquire();
  ScopeExit releaseHooks([] { engine::UiFrameHooks::Release(); });
  engine::InputDriver scriptedInput;
  if (options.inputScript && !scriptedInput.LoadFile(*options.inputScript)) return 1;
  ShellStartupServices services;
  IStartupServices::Register(&services);
  ScopeExit unregisterServices([] { IStartupServices::Register(nullptr); });
  // Providers and the asset resolver are installed while the start scene registers its modules.
  ScopeExit uninstallProviders([] { UninstallServiceProviders(); });
  ScopeExit uninstallResolver([] { engine::SetAssetResolver(nullptr); });
  // The last saves the world's end handed to the file writer reach the disk before the process ends.
  ScopeExit finishWrites([] { engine::files::BackgroundWriter::Shared().Shutdown(); });
  // The world tells its quit hooks and goes down while the services are still in place.
  ScopeExit endWorld([&runtime] { runtime.reset(); });
  if (!LoadStartScene(options.startScene)) return 1;
  if (options.playScene) PlayOnStart::Start(*options.playScene);

  auto nextFrame = std::chrono::steady_clock::now();
  for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (int signal = StopSignals::Received()) {
      std::fprintf(stderr, "Stopping on signal %d: saving and quitting.\n", signal);
      engine::Application::Quit();
      break;
    }
    if (engine::Application::quitRequested()) break;
    if (window && !window->PumpEvents()) break;
    if (simulated) simulated->Advance(FrameSeconds());
    runtime->Frame();
    // On the simulated clock a write's outcome must come back at the same frame however fast
    // the disk is: the files a frame handed over are written before the next one.
    if (simulated) static_cast<void>(engine::files::BackgroundWriter::Shared().Flush());
    // A stop's screenshot once its frame has been drawn.
    for (; nextStop < stops.size() && engine::Time::frameCount() >= stops[nextStop].frame; ++nextStop) {
      const std::string file = StopScreenshotFile(*options.screenshots, stops[nextStop].stop);
      if (!window->SaveScreenshot(file)) std::fprintf(stderr, "Could not write %s\n", file.c_str());
    }
    if (plan.paced) {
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
  return 0;
}

}  // namespace vh::app
