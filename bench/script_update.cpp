// One frame of script updates: 1,000 script objects told "Update" through the host, as the
// script manager does every frame. The "ns_per_call" counter is the cost of one call (goal: <= 200 ns).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/script/ScriptClass.h"
#include "platform/script/LuaDomain.h"

namespace {

constexpr int kObjects = 1000;

constexpr const char* kModule = R"lua(
local Base = Class("BenchBase", nil, {ticks = 0})
function Base:ctor() end
local Mover = Class("Mover", ClientScript.BenchBase, {x = 0})
function Mover:Update() self.ticks = self.ticks + 1; self.x = self.x + 0.5 end
)lua";

void BM_ScriptUpdateFrame(benchmark::State& state) {
  engine::LuaDomain domain;
  if (!domain.LoadModule(kModule, "=bench", nullptr)) {
    state.SkipWithError("module did not load");
    return;
  }
  std::vector<std::unique_ptr<vh::ScriptClass>> objects;
  objects.reserve(kObjects);
  for (int i = 0; i < kObjects; ++i)
    objects.push_back(std::make_unique<vh::ScriptClass>(&domain, "ClientScript.Mover", vh::ScriptArgs{}));
  const vh::ScriptArgs none;
  const std::string update = "Update";
  std::chrono::nanoseconds spent{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto& object : objects) benchmark::DoNotOptimize(object->CallInstanceFunction(update, none));
    spent += std::chrono::steady_clock::now() - start;
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
  state.counters["ns_per_call"] =
      static_cast<double>(spent.count()) / (static_cast<double>(state.iterations()) * kObjects);
}
BENCHMARK(BM_ScriptUpdateFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
