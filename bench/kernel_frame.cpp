// One frame of the engine kernel: component updates and task resumptions, with a count of
// heap allocations made in the steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"

// The replaced operators pair malloc with free; the compiler cannot see that across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Spinner : engine::Component {
  int ticks = 0;
  void Update() override { ++ticks; }
};

engine::Task Loop(int* counter) {
  for (;;) {
    ++*counter;
    co_await engine::NextFrame{};
  }
}

struct Scene {
  engine::ManualClockSource* clock;
  std::unique_ptr<engine::Runtime> runtime;
  int resumed = 0;

  Scene(int components, int tasks) {
    auto source = std::make_unique<engine::ManualClockSource>();
    clock = source.get();
    runtime = std::make_unique<engine::Runtime>(std::move(source));
    auto* root = engine::GameObject::Create("root");
    engine::Component* host = root->AddComponent<Spinner>();
    for (int i = 0; i < components; ++i) engine::GameObject::Create("c", root)->AddComponent<Spinner>();
    for (int i = 0; i < tasks; ++i) engine::StartCoroutine(host, Loop(&resumed));
    Step();
    Step();
  }
  void Step() {
    clock->Advance(1.0 / 60.0);
    runtime->Frame();
  }
};

void BM_FrameUpdates(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  Scene scene(components, 0);
  long before = gAllocations.load();
  for (auto _ : state) scene.Step();
  state.counters["ns_per_update"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * components,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameTasks(benchmark::State& state) {
  const int tasks = static_cast<int>(state.range(0));
  Scene scene(0, tasks);
  long before = gAllocations.load();
  for (auto _ : state) scene.Step();
  state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * tasks,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameTasks)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameBoth(benchmark::State& state) {
  Scene scene(10000, 1000);
  long before = gAllocations.load();
  for (auto _ : state) scene.Step();
  state.counters["allocs_per_frame"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameBoth)->Unit(benchmark::kMicrosecond);

}  // namespace
