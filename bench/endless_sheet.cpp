// BM_CachedActorByTag: an endless slot's pick among the cached candidates of its tag rules.
// Goal: <= 1 us with no allocation (allocs/pick).
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/TableManager.h"
#include "modes/endless/EndlessSheet.h"
#include "platform/object/GameObject.h"
#include "tests/support/MemoryTableSource.h"
#include "tests/support/TestGame.h"

namespace {

// Forty actors of short names, each with three of eight tags.
std::string EndlessSet() {
  std::string rows;
  const char* tags[] = {"red", "blue", "green", "big", "small", "hat", "wing", "tail"};
  for (int i = 0; i < 40; ++i) {
    if (i) rows += ", ";
    rows += R"({"ActorName": "pet)" + std::to_string(i) + R"(", "Tag": ")" + tags[i % 8] + "," + tags[(i + 3) % 8] + "," +
            tags[(i + 5) % 8] + R"("})";
  }
  return R"({"EndlessMode": {"1": [)" + rows + "]}}";
}

void BM_CachedActorByTag(benchmark::State& state) {
  vhtest::TestGame game;
  auto* tables = engine::GameObject::Create("Tables")->AddComponent<vh::TableManager>(
      std::make_unique<vhtest::MemoryTableSource>(std::map<std::string, std::string>{{"Scene", EndlessSet()}, {"Table", "{}"}}));
  tables->Initial();
  vh::EndlessSheet sheet;
  sheet.InitialByEndlessId(1);
  const std::vector<std::string> required{"big"};
  const std::vector<std::string> optional{"red", "hat", "tail"};
  benchmark::DoNotOptimize(sheet.GetRandomActorByTag(required, optional));  // fills the cache
  long allocations = 0;
  long picks = 0;
  for (auto _ : state) {
    const long before = benchalloc::AllocationCount();
    std::string name = sheet.GetRandomActorByTag(required, optional);
    benchmark::DoNotOptimize(name);
    allocations += benchalloc::AllocationCount() - before;
    ++picks;
  }
  state.counters["allocs/pick"] = static_cast<double>(allocations) / static_cast<double>(picks ? picks : 1);
}
BENCHMARK(BM_CachedActorByTag)->Unit(benchmark::kNanosecond);

}  // namespace
