// The whole road (tests/data/road/road.json) played in the booted game on the simulated clock,
// frame by frame, once: the distribution of the frames' cost over the road.
//
// BM_RoadFrames counters: mean_logic_ms and p99_logic_ms (the main thread's processor time
// from a frame's start to its canvas pass), worst_frame_ms (a whole frame, scene loads
// included; the label names the frame and the stop it leads to), worst_wall_frame_ms (the same on
// the wall clock: waits for the disk and a loaded machine count there), road_cpu_s (the process's
// processor time over the road), peak_rss_mb (this process's peak resident set).
// BM_RoadGameBinary: the game binary itself playing the road headless, as CI runs it:
// game_cpu_s and game_peak_rss_mb from the child's resource use.
// Targets: mean logic <= 0.5 ms, p99 <= 4 ms, no frame over 50 ms, peak RSS <= 128 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/InputDriver.h"

namespace {

constexpr int kFramesAfterLastStep = 120;

double Seconds(clockid_t clock) {
  timespec now{};
  ::clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Stop {
  int frame;
  std::string name;
};

std::vector<Stop> ReadStops() {
  std::ifstream in(VH_ROAD_SCRIPT);
  nlohmann::json road = nlohmann::json::parse(in, nullptr, false);
  std::vector<Stop> stops;
  if (road.is_object() && road.contains("stops"))
    for (const auto& each : road["stops"])
      stops.push_back({each.value("frame", 0),
                       "stop " + std::to_string(each.value("stop", 0)) + ": " + each.value("name", std::string())});
  return stops;
}

// The stop a frame leads to: the first at or after it.
std::string StopOf(const std::vector<Stop>& stops, int frame) {
  for (const Stop& stop : stops)
    if (stop.frame >= frame) return stop.name;
  return "after the last stop";
}

double MegabytesOf(long kilobytes) { return static_cast<double>(kilobytes) / 1024.0; }

// First, while this process is small: the child's figures count from its fork.
void BM_RoadGameBinary(benchmark::State& state) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("vh_bench_road_binary_" + std::to_string(::getpid()));
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    engine::InputDriver road;
    if (!road.LoadFile(VH_ROAD_SCRIPT)) {
      state.SkipWithError("the road did not load");
      break;
    }
    const std::string frames = std::to_string(road.lastFrame() + kFramesAfterLastStep);
    const pid_t child = ::fork();
    if (child == 0) {
      const std::string log = (data.string() + ".log");
      if (std::FILE* quiet = std::freopen(log.c_str(), "w", stderr)) (void)quiet;
      ::execl(VESPERHOLLOW_PATH, VESPERHOLLOW_PATH, "--headless", "--frames", frames.c_str(), "--input", VH_ROAD_SCRIPT,
              "--data", data.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game binary did not play the road to its end");
      break;
    }
    state.counters["game_cpu_s"] = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    state.counters["game_peak_rss_mb"] = MegabytesOf(usage.ru_maxrss);
  }
  std::error_code error;
  std::filesystem::remove_all(data, error);
  std::filesystem::remove(data.string() + ".log", error);
}
BENCHMARK(BM_RoadGameBinary)->Unit(benchmark::kSecond)->Iterations(1);

void BM_RoadFrames(benchmark::State& state) {
  const std::vector<Stop> stops = ReadStops();
  for (auto _ : state) {
    double logicEnd = 0;
    bench::BenchGame game("road", [&logicEnd](engine::Runtime& runtime) {
      // Added before the canvases add theirs: it runs when the frame's logic is over.
      runtime.AddFrameHook(engine::FramePhase::Layout, [&logicEnd] { logicEnd = Seconds(CLOCK_THREAD_CPUTIME_ID); });
    });
    engine::InputDriver input;
    if (!game.started() || !input.LoadFile(VH_ROAD_SCRIPT) || stops.empty()) {
      state.SkipWithError("the game or the road did not load");
      return;
    }
    const int frames = input.lastFrame() + kFramesAfterLastStep;
    std::vector<double> logic;
    logic.reserve(static_cast<std::size_t>(frames));
    double worst = 0;
    int worstFrame = 0;
    double worstWall = 0;
    int worstWallFrame = 0;
    const double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    for (int frame = 1; frame <= frames; ++frame) {
      const double start = Seconds(CLOCK_THREAD_CPUTIME_ID);
      const double wallStart = Seconds(CLOCK_MONOTONIC);
      game.Step();
      const double whole = Seconds(CLOCK_THREAD_CPUTIME_ID) - start;
      const double wall = Seconds(CLOCK_MONOTONIC) - wallStart;
      if (wall > worstWall) {
        worstWall = wall;
        worstWallFrame = frame;
      }
      logic.push_back(logicEnd - start);
      if (whole > worst) {
        worst = whole;
        worstFrame = frame;
      }
    }
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    double sum = 0;
    for (double each : logic) sum += each;
    std::vector<double> sorted = logic;
    const std::size_t p99 = sorted.size() * 99 / 100;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(p99), sorted.end());
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["mean_logic_ms"] = sum * 1000.0 / static_cast<double>(logic.size());
    state.counters["p99_logic_ms"] = sorted[p99] * 1000.0;
    state.counters["worst_frame_ms"] = worst * 1000.0;
    state.counters["worst_wall_frame_ms"] = worstWall * 1000.0;
    state.counters["road_cpu_s"] = cpu;
    state.counters["peak_rss_mb"] = MegabytesOf(usage.ru_maxrss);
    state.SetLabel("worst frame " + std::to_string(worstFrame) + ", before " + StopOf(stops, worstFrame) +
                   "; worst on the wall clock " + std::to_string(worstWallFrame) + ", before " + StopOf(stops, worstWallFrame));
  }
}
BENCHMARK(BM_RoadFrames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
