// Cost of raising one event: a scene event to 100 handlers, a game event to 6 followers.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>

#include "core/events/EventHandler.h"
#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"

namespace {

void BM_SceneEventTo100Handlers(benchmark::State& state) {
  constexpr int kHandlers = 100;
  vh::EventHandler hub;
  int calls = 0;
  for (int i = 0; i < kHandlers; ++i)
    hub.RegisterJsonEvent("EventName_ActorBeFound", vh::EventCallback::OnEventResponseHandler(
                                                        [&calls](const std::any&) { ++calls; }));
  const std::any payload = 7;
  for (auto _ : state) {
    hub.ExecuteEvent("EventName_ActorBeFound", payload);
    benchmark::DoNotOptimize(calls);
  }
  state.counters["ns_per_handler"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kHandlers,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneEventTo100Handlers)->Unit(benchmark::kNanosecond);

class CountingFollow final : public vh::FollowBase {
 public:
  void OnFindGhost(std::string_view ghostId) override { count += ghostId.size(); }
  std::size_t count = 0;
};

void BM_FollowEventTo6Followers(benchmark::State& state) {
  constexpr int kFollowers = 6;
  engine::Runtime runtime;
  auto* hub = engine::GameObject::Create("Start")->AddComponent<vh::GameFollow>();
  std::vector<std::shared_ptr<CountingFollow>> followers;
  for (int i = 0; i < kFollowers; ++i) {
    followers.push_back(std::make_shared<CountingFollow>());
    hub->RegisterFollow(followers.back());
  }
  for (auto _ : state) {
    hub->OnFindGhost("30");
    benchmark::DoNotOptimize(followers[0]->count);
  }
  state.counters["ns_per_follower"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFollowers,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FollowEventTo6Followers)->Unit(benchmark::kNanosecond);

}  // namespace
