// BM_CachedActorByTag: an endless slot's pick among the cached candidates of its tag rules.
// Goal: <= 1 us with no allocation (allocs/pick). BM_RefillThirtySlots: below.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/TableManager.h"
#include "modes/endless/EndlessSheet.h"
#include "modes/endless/EndlessTagPlay.h"
#include "platform/object/GameObject.h"
#include "scene/logic/SceneLogicBase.h"
#include "scene/root/ActorTag.h"
#include "scene/root/Scene.h"
#include "tests/support/MemoryTableSource.h"
#include "tests/support/TestGame.h"
#include "tests/support/modes/ModePlay.h"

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

// BM_RefillThirtySlots: what one find costs the endless run once its effect has played: the
// emptied slot of thirty gets a new actor (made from the "actor_endless" template), the targets
// are topped up and every slot's key flag is set again. Goal: <= 0.2 ms.
void BM_RefillThirtySlots(benchmark::State& state) {
  vhtest::ModePlay play;
  auto* tables = engine::GameObject::Create("Tables")->AddComponent<vh::TableManager>(
      std::make_unique<vhtest::MemoryTableSource>(std::map<std::string, std::string>{
          {"Scene", EndlessSet()},
          {"Table", R"({"ActorTag": [{"TagName": "red", "TextId": 3001}, {"TagName": "blue", "TextId": 3002},
                                     {"TagName": "hat", "TextId": 3003}, {"TagName": "wing", "TextId": 3004}]})"}}));
  tables->Initial();
  play.played = play.scene.Build<vh::SceneLogicBase>({.keyActors = {}});
  play.scene.Start(play.played, play.Row({}, 0));
  std::vector<vh::ActorTag*> slots;
  for (int i = 0; i < 30; ++i) {
    auto* slot = engine::GameObject::CreateUI("slot" + std::to_string(i), play.played->ActorsNode.get())->AddComponent<vh::ActorTag>();
    slot->Tag = {"red", "blue", "green", "big", "small", "hat", "wing", "tail"};
    slots.push_back(slot);
  }
  vh::EndlessTagPlay tags;
  tags.Sheet().InitialByEndlessId(1);
  tags.FillSlots(play.played);
  tags.RefreshCurrentTag(3, nullptr);
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    vh::ActorTag* found = slots[next++ % slots.size()];
    found->RemoveActorTag();
    found->RemoveActor();
    play.scene.game.Step();
    state.ResumeTiming();
    tags.RefreshActorTag();
    tags.RefreshCurrentTag(3, nullptr);
    tags.RefreshActorIsKey();
  }
}
BENCHMARK(BM_RefillThirtySlots)->Unit(benchmark::kMicrosecond);
