// BM_TimedSceneFrame: a timed scene of 100 actors with its countdown running, a tap a second
// through the frequent-click guard and the coin game open. Goal: <= 0.5 ms per frame, no
// allocation in a steady frame (allocs/frame).
// BM_TreatSixtyActors: the base treater drawing and dressing 60 untreated actors against 1,000
// asset names of ten prefixes. Goal: <= 5 ms.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"

#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "modes/timed/SceneTimeLogic.h"
#include "modes/timed/TimedRegistration.h"
#include "modes/treaters/SceneActorTreater.h"
#include "modes/windows/GamePlayWindow.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/modes/ModePlay.h"
#include "tests/support/modes/UntreatedActor.h"

namespace {

std::vector<std::string> Names(const char* prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

void BM_TimedSceneFrame(benchmark::State& state) {
  vhtest::ModePlay f;
  vh::RegisterTimedLogicComponents(engine::Registry::Default());
  auto row = f.Row({.mission = "100", .totalStar = "100", .hint = 1}, 100000);
  f.Play<vh::SceneTimeLogic>(row, {.keyActors = Names("key_", 100)});
  f.scene.game.StepSeconds(4.5);
  vh::GamePlayWindow::ShowGamePlayWindow();
  // A tap a second, as fast as a player taps without the guard stepping in: its list stays at
  // the eleven stamps of its ten seconds (sixteen would open its window, which then blocks taps).
  // Twelve seconds first, so the list is at that size.
  constexpr int kFramesPerTap = 60;
  long frames = 0;
  const auto tapFrame = [&f, &frames] {
    if (frames++ % kFramesPerTap == 0) f.GroundClick();
    f.scene.game.Step();
  };
  while (frames < 12 * kFramesPerTap) tapFrame();
  frames = 0;
  long allocations = 0;
  for (auto _ : state) {
    const long before = benchalloc::AllocationCount();
    tapFrame();
    allocations += benchalloc::AllocationCount() - before;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_TimedSceneFrame)->Unit(benchmark::kMillisecond);

void BM_TreatSixtyActors(benchmark::State& state) {
  vhtest::ModePlay f;
  std::vector<std::string> assets;
  for (int i = 0; i < 1000; ++i) assets.push_back(std::string("pet_") + static_cast<char>('a' + i % 10) + std::to_string(i / 10) + "_body");
  vhtest::WriteAssetBundle("scenes_bench", assets);
  f.scene.LoadBundle("scenes_bench");
  for (auto _ : state) {
    state.PauseTiming();
    auto row = f.Row({.res = "bench", .mission = "60", .totalStar = "60"}, 0);
    vh::Scene* scene = f.scene.Build<vh::SceneLogicBase>({.keyActors = {}});
    for (int i = 0; i < 60; ++i) vhtest::BuildUntreated(scene->ActorsNode.get(), {"u" + std::to_string(i), std::string("pet_") + static_cast<char>('a' + i % 10)});
    auto* treater = scene->gameObject()->AddComponent<vh::SceneActorTreater>();
    vh::SceneData* data = f.scene.Record(*row);
    data->SetSceneInfo(row);
    scene->SceneInitial(row, data);
    state.ResumeTiming();
    treater->TreatActor(scene);
    state.PauseTiming();
    engine::DestroyImmediate(scene->gameObject());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TreatSixtyActors)->Unit(benchmark::kMillisecond);

}  // namespace
