// A headless boot of the demo start scene on the simulated clock, from the scene file to the
// opening window on the active stack: wall time per boot and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/StartScene.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"
#include "shell/platform/ShellStartupServices.h"
#include "ui/windows/WindowManager.h"

namespace {

class QuietLog final : public engine::ILogHandler {
 public:
  void LogFormat(engine::LogType, std::string_view) override {}
};

bool OpeningWindowShown() {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  return stack && !stack->Stack().empty() && stack->Stack().back().mWindowName == "GlobalOpeningWindow";
}

double PeakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_BootToOpening(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "vh_bench_boot";
  std::filesystem::create_directories(data);
  engine::Application::SetPersistentDataPath(data.string());
  engine::Application::SetStreamingAssetsPath(VH_STREAMING_ASSETS);
  auto previousLog = engine::Debug::GetLogHandler();
  engine::Debug::SetLogHandler(std::make_shared<QuietLog>());
  vh::ShellStartupServices services;
  vh::IStartupServices::Register(&services);
  vh::app::RegisterGameComponents(engine::Registry::Default());
  auto text = engine::files::ReadAll(VH_START_SCENE);
  auto scene = text ? engine::Template::Parse("startscene", *text, engine::Registry::Default()) : nullptr;
  if (!scene) {
    state.SkipWithError("the start scene does not load");
    return;
  }

  int frames = 0;
  for (auto _ : state) {
    engine::Device::Current().Reset();
    engine::Application::SetPersistentDataPath(data.string());
    engine::Application::SetStreamingAssetsPath(VH_STREAMING_ASSETS);
    auto clock = std::make_unique<engine::ManualClockSource>(1'800'000'000'000);
    engine::ManualClockSource* simulated = clock.get();
    engine::Runtime runtime(std::move(clock));
    benchmark::DoNotOptimize(engine::Instantiate(*scene));
    for (frames = 0; frames < 1200 && !OpeningWindowShown(); ++frames) {
      simulated->Advance(1.0 / 60.0);
      runtime.Frame();
    }
    if (!OpeningWindowShown()) state.SkipWithError("the opening window did not open");
  }
  state.counters["frames"] = frames;
  state.counters["peak_rss_MB"] = PeakRssMegabytes();
  vh::IStartupServices::Register(nullptr);
  engine::Debug::SetLogHandler(previousLog);
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_BootToOpening)->Unit(benchmark::kMillisecond);

}  // namespace
