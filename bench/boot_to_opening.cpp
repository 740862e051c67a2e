// A headless boot of the demo start scene on the simulated clock, from an empty process to the
// opening window on the active stack. Each boot runs in a fresh process (this program started
// again with --boot-probe), so the component registration, the scene file's read and parse, the
// instantiation and the frames up to the opening window are all timed, and the memory figure is
// the booting process's own peak, not the benchmark's.
//
// BM_BootToOpening: time = the boot inside the fresh process (manual time); process_ms adds the
// program's start and exit; peak_rss_MB is the largest peak resident size of a booting process.
// BM_BootToStartPrompt: the same boot, then a tap on the Guest button and the offline login up
// to the start prompt.
// BM_BootToMainWindow: on to the start tap of a player whose first scene is complete, through the
// loading switch to the main window with its pages docked and the start page shown.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/StartScene.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/PointerEventData.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "scene/catalogue/SceneManager.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/opening/GlobalOpeningWindow.h"
#include "shell/platform/ShellStartupServices.h"
#include "ui/windows/WindowManager.h"

namespace {

constexpr const char* kProbeFlag = "--boot-probe";
constexpr const char* kStartPromptProbeFlag = "--start-prompt-probe";
constexpr const char* kMainWindowProbeFlag = "--main-window-probe";
constexpr int kMaxFrames = 2400;

class QuietLog final : public engine::ILogHandler {
 public:
  void LogFormat(engine::LogType, std::string_view) override {}
};

bool OpeningWindowShown() {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  return stack && !stack->Stack().empty() && stack->Stack().back().mWindowName == "GlobalOpeningWindow";
}

vh::GlobalOpeningWindow* OpeningWindow() {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) return nullptr;
  for (const auto& info : stack->Stack())
    if (auto* window = dynamic_cast<vh::GlobalOpeningWindow*>(info.mWindowInstantiate.get())) return window;
  return nullptr;
}

bool StartPromptShown() {
  vh::GlobalOpeningWindow* window = OpeningWindow();
  return window && window->Ready();
}

bool MainWindowShown() {
  vh::MainWindow* window = vh::MainWindow::Instance();
  return window && window->GetCurrWindow();
}

void Tap(vh::DynamicEventGameObject* target) {
  engine::PointerEventData tap;
  target->OnPointerDown(tap);
  target->OnPointerUp(tap);
  target->OnPointerClick(tap);
}

enum class ProbeEnd { Opening, StartPrompt, MainWindow };

// The start tap of a player whose first scene is complete.
bool TapStartAfterTheFirstScene() {
  vh::PlayerData* record = vh::Myself::GetSingleton() ? vh::Myself::GetSingleton()->PlayerData() : nullptr;
  vh::SceneManager* scenes = vh::SceneManager::GetSingleton();
  if (!record || !scenes || scenes->SceneInfos().empty() || !OpeningWindow()->Background) return false;
  vh::SceneData* first = record->GetOrNewScene(scenes->SceneInfos().front()->SceneName());
  if (!first) return false;
  first->success = 1;
  Tap(OpeningWindow()->Background.get());
  return true;
}

// The child: one boot to its end point (a Guest tap once the opening window is shown, the start
// tap once the start prompt is), then "<boot seconds> <frames>" on stdout; exit status 1 when it
// failed.
int BootProbe(const char* dataFolder, ProbeEnd end) {
  const auto start = std::chrono::steady_clock::now();
  engine::Debug::SetLogHandler(std::make_shared<QuietLog>());
  engine::Application::SetPersistentDataPath(dataFolder);
  engine::Application::SetStreamingAssetsPath(VH_STREAMING_ASSETS);
  auto clock = std::make_unique<engine::ManualClockSource>(1'800'000'000'000);
  engine::ManualClockSource* simulated = clock.get();
  engine::Runtime runtime(std::move(clock));
  vh::ShellStartupServices services;
  vh::IStartupServices::Register(&services);
  if (!vh::app::LoadStartScene(VH_START_SCENE)) return 1;
  auto done = end == ProbeEnd::Opening ? OpeningWindowShown : end == ProbeEnd::StartPrompt ? StartPromptShown : MainWindowShown;
  bool guestTapped = false;
  bool startTapped = false;
  int frames = 0;
  for (; frames < kMaxFrames && !done(); ++frames) {
    if (end != ProbeEnd::Opening && !guestTapped && OpeningWindowShown()) {
      vh::DynamicEventGameObject* guest = OpeningWindow()->GuestButton.get();
      if (!guest) return 1;
      Tap(guest);
      guestTapped = true;
    }
    if (end == ProbeEnd::MainWindow && !startTapped && StartPromptShown()) {
      if (!TapStartAfterTheFirstScene()) return 1;
      startTapped = true;
    }
    simulated->Advance(1.0 / 60.0);
    runtime.Frame();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.9f %d\n", seconds, frames);
  std::fflush(stdout);
  // The process ends here: tearing the game down is not part of the boot.
  std::_Exit(done() ? 0 : 1);
}

struct ProbeResult {
  bool ok = false;
  double bootSeconds = 0;
  double processSeconds = 0;
  int frames = 0;
  long peakRssKilobytes = 0;
};

ProbeResult RunProbe(const std::string& dataFolder, const char* probeFlag) {
  ProbeResult result;
  int out[2];
  if (::pipe(out) != 0) return result;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::execl("/proc/self/exe", "bench_boot_to_opening", probeFlag, dataFolder.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  ::close(out[1]);
  char text[128] = {};
  std::size_t length = 0;
  for (ssize_t got; length + 1 < sizeof text && (got = ::read(out[0], text + length, sizeof text - 1 - length)) > 0;)
    length += static_cast<std::size_t>(got);
  ::close(out[0]);
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return result;
  result.processSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.peakRssKilobytes = usage.ru_maxrss;  // kilobytes on Linux
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
              std::sscanf(text, "%lf %d", &result.bootSeconds, &result.frames) == 2;
  return result;
}

void RunBoots(benchmark::State& state, const char* probeFlag) {
  const auto data = std::filesystem::temp_directory_path() / "vh_bench_boot";
  double processSeconds = 0;
  long peak = 0;
  int frames = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(data);  // every boot starts with no saved state
    std::filesystem::create_directories(data);
    ProbeResult probe = RunProbe(data.string(), probeFlag);
    if (!probe.ok) {
      state.SkipWithError("the booting process did not reach its end point");
      break;
    }
    state.SetIterationTime(probe.bootSeconds);
    processSeconds += probe.processSeconds;
    peak = std::max(peak, probe.peakRssKilobytes);
    frames = probe.frames;
  }
  state.counters["frames"] = frames;
  state.counters["process_ms"] =
      benchmark::Counter(processSeconds * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
  std::filesystem::remove_all(data);
}
void BM_BootToOpening(benchmark::State& state) { RunBoots(state, kProbeFlag); }
BENCHMARK(BM_BootToOpening)->UseManualTime()->Unit(benchmark::kMillisecond);

// Target: within 250 ms and 80 MB peak resident memory.
void BM_BootToStartPrompt(benchmark::State& state) { RunBoots(state, kStartPromptProbeFlag); }
BENCHMARK(BM_BootToStartPrompt)->UseManualTime()->Unit(benchmark::kMillisecond);

// Target: within 400 ms and 96 MB peak resident memory.
void BM_BootToMainWindow(benchmark::State& state) { RunBoots(state, kMainWindowProbeFlag); }
BENCHMARK(BM_BootToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kProbeFlag) == 0) return BootProbe(argv[2], ProbeEnd::Opening);
  if (argc == 3 && std::strcmp(argv[1], kStartPromptProbeFlag) == 0) return BootProbe(argv[2], ProbeEnd::StartPrompt);
  if (argc == 3 && std::strcmp(argv[1], kMainWindowProbeFlag) == 0) return BootProbe(argv[2], ProbeEnd::MainWindow);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
