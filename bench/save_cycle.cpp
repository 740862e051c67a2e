// One steady frame of the current player's save cycle: the save-when-dirty check, the upload
// task and the stamina tick all running, nothing marked. Heap allocations are counted.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "platform/data/JsonData.h"
#include "platform/device/Application.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"

#include "bench/AllocationCount.h"

namespace {

// Fewer frames than a minute of game time: no stamina tick (which stamps and so marks the
// record) falls inside the measurement, the upload task wakes every four seconds.
constexpr int kFrames = 3000;

void BM_SaveCycleSteadyFrame(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vh_bench_save_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  engine::Application::SetPersistentDataPath(folder.string());
  auto source = std::make_unique<engine::ManualClockSource>();
  engine::ManualClockSource* clock = source.get();
  auto runtime = std::make_unique<engine::Runtime>(std::move(source));
  auto* myself = engine::GameObject::Create("Managers")->AddComponent<vh::Myself>();
  myself->Initial("bench", "bench player password");
  myself->SetAchievementData(std::make_unique<engine::JsonData>(engine::JsonData::NewObject()));
  myself->SetPlayerData(std::make_unique<vh::PlayerData>());
  myself->PlayerData()->InitialPlayerData();
  myself->Startup();
  myself->Online = true;
  auto step = [&] {
    clock->Advance(1.0 / 60.0);
    runtime->Frame();
  };
  // The first save writes the new record; after it nothing is marked.
  for (int i = 0; i < 3; ++i) step();
  if (myself->PlayerData()->IsDirty()) state.SkipWithError("the record is still marked");

  const long before = benchalloc::AllocationCount();
  for (auto _ : state) step();
  const long after = benchalloc::AllocationCount();
  state.counters["allocs_per_frame"] = static_cast<double>(after - before) / static_cast<double>(state.iterations());
  state.counters["ns_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  runtime.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SaveCycleSteadyFrame)->Iterations(kFrames)->Unit(benchmark::kNanosecond);

}  // namespace
