// One frame of the engine kernel: component updates and task resumptions, with a count of
// heap allocations made in the steady state; object teardown and delegate registration at
// three sizes.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/loop/Task.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

#include "bench/AllocationCount.h"

namespace {

struct Spinner : engine::Component {
  int ticks = 0;
  void Update() override { ++ticks; }
};

// An update that does what game components do: reads its transform and a field of its own.
struct Drifter : engine::Component {
  float speed = 1.5f;
  float travelled = 0;
  void Update() override { travelled += transform()->localPosition().x * speed + 1.0f; }
};

engine::Task Loop(int* counter) {
  for (;;) {
    ++*counter;
    co_await engine::NextFrame{};
  }
}

enum class Updated { Spinners, Drifters };

struct Scene {
  engine::ManualClockSource* clock;
  std::unique_ptr<engine::Runtime> runtime;
  int resumed = 0;

  Scene(int components, int tasks, Updated kind = Updated::Spinners) {
    auto source = std::make_unique<engine::ManualClockSource>();
    clock = source.get();
    runtime = std::make_unique<engine::Runtime>(std::move(source));
    auto* root = engine::GameObject::Create("root");
    engine::Component* host = root->AddComponent<Spinner>();
    for (int i = 0; i < components; ++i) {
      auto* object = engine::GameObject::Create("c", root);
      if (kind == Updated::Drifters) object->AddComponent<Drifter>();
      else object->AddComponent<Spinner>();
    }
    for (int i = 0; i < tasks; ++i) engine::StartCoroutine(host, Loop(&resumed));
    Step();
    Step();
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  void Step() {
    clock->Advance(1.0 / 60.0);
    runtime->Frame();
  }
};

// Steps the scene in the timed loop; the allocation count is read before any counter is set,
// since setting one allocates.
void RunFrames(benchmark::State& state, Scene& scene, int perFrame, const char* perItemName) {
  long before = benchalloc::AllocationCount();
  for (auto _ : state) scene.Step();
  long after = benchalloc::AllocationCount();
  state.counters["allocs_per_frame"] = static_cast<double>(after - before) / static_cast<double>(state.iterations());
  if (perItemName)
    state.counters[perItemName] = benchmark::Counter(static_cast<double>(state.iterations()) * perFrame,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameUpdates(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  Scene scene(components, 0);
  RunFrames(state, scene, components, "ns_per_update");
}
BENCHMARK(BM_FrameUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdatesReadingTransform(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  Scene scene(components, 0, Updated::Drifters);
  RunFrames(state, scene, components, "ns_per_update");
}
BENCHMARK(BM_FrameUpdatesReadingTransform)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameTasks(benchmark::State& state) {
  const int tasks = static_cast<int>(state.range(0));
  Scene scene(0, tasks);
  RunFrames(state, scene, tasks, "ns_per_resume");
}
BENCHMARK(BM_FrameTasks)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameBoth(benchmark::State& state) {
  Scene scene(10000, 1000);
  RunFrames(state, scene, 0, nullptr);
}
BENCHMARK(BM_FrameBoth)->Unit(benchmark::kMicrosecond);

// Teardown of n objects, each with an updated component: one tree destroyed at once, and n
// roots destroyed one by one and flushed at the frame's end. Only the teardown is timed.
void BM_DestroyTree(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Scene scene(0, 0);
  engine::World& world = scene.runtime->world();
  for (auto _ : state) {
    state.PauseTiming();
    auto* root = engine::GameObject::Create("tree");
    for (int i = 0; i < objects; ++i) engine::GameObject::Create("c", root)->AddComponent<Spinner>();
    scene.Step();  // started and in the update list, as in a game
    state.ResumeTiming();
    world.DestroyImmediate(root);
  }
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyTree)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_DestroyRoots(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Scene scene(0, 0);
  engine::World& world = scene.runtime->world();
  std::vector<engine::GameObject*> roots;
  for (auto _ : state) {
    state.PauseTiming();
    roots.clear();
    for (int i = 0; i < objects; ++i) {
      roots.push_back(engine::GameObject::Create("r"));
      roots.back()->AddComponent<Spinner>();
    }
    scene.Step();
    state.ResumeTiming();
    for (engine::GameObject* root : roots) world.Destroy(root);
    world.FlushDestroys();
  }
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyRoots)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Registering n handlers on one delegate, calling it once, and taking them all out again.
void BM_DelegateAddInvokeRemove(benchmark::State& state) {
  const int handlers = static_cast<int>(state.range(0));
  int calls = 0;
  std::vector<engine::Callback<void()>> callbacks;
  for (int i = 0; i < handlers; ++i) callbacks.emplace_back([&calls] { ++calls; });
  for (auto _ : state) {
    engine::Delegate<void()> delegate;
    for (const auto& callback : callbacks) delegate += callback;
    delegate();
    for (const auto& callback : callbacks) delegate -= callback;
  }
  benchmark::DoNotOptimize(calls);
  state.counters["ns_per_handler"] = benchmark::Counter(static_cast<double>(state.iterations()) * handlers,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DelegateAddInvokeRemove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
