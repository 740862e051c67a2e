// Cost of raising one event: a scene event to 1, 100 and 1,000 handlers on one name, a game
// event to 6 followers; and of registering n handlers on one name and taking them out again
// (the part that grew with the square of n).
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"

namespace {

// Measures how the cost of dispatch and registration grows with the number of handlers. One
// benchmark raises an event on a prepared vh::EventHandler, one fills and empties a fresh hub, and
// one raises a call on vh::GameFollow that reaches six followers. Handlers do next to nothing but
// bump a counter, so the time measured is mostly the hub's own.
constexpr const char* kEvent = "EventName_ActorBeFound";

// Each handler holds a reference to calls, so the caller's counter has to outlive the handlers and
// whatever hub still holds them.
std::vector<vh::EventCallback::OnEventResponseHandler> Handlers(int count, int& calls) {
  std::vector<vh::EventCallback::OnEventResponseHandler> handlers;
  for (int i = 0; i < count; ++i)
    handlers.emplace_back([&calls](const std::any&) { ++calls; });
  return handlers;
}

void BM_SceneEventToHandlers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  vh::EventHandler hub;
  int calls = 0;
  for (const auto& handler : Handlers(count, calls)) hub.RegisterJsonEvent(kEvent, handler);
  // Built once outside the loop, so making the std::any is not part of the timed work.
  const std::any payload = 7;
  for (auto _ : state) {
    hub.ExecuteEvent(kEvent, payload);
    benchmark::DoNotOptimize(calls);
  }
  // kIsRate divides the total by the elapsed time and kInvert flips the result, which leaves
  // seconds per handler: 1,000 events to 100 handlers in 1 ms is 1 ms / 100,000, or 10 ns.
  state.counters["ns_per_handler"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneEventToHandlers)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kNanosecond);

void BM_SceneEventRegistration(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  int calls = 0;
  // Kept for the whole run because the same handler objects are passed to both the register and
  // the unregister loop.
  const auto handlers = Handlers(count, calls);
  for (auto _ : state) {
    vh::EventHandler hub;
    for (const auto& handler : handlers) hub.RegisterJsonEvent(kEvent, handler);
    // Handlers leave in the order they were added, the oldest first.
    for (const auto& handler : handlers) hub.UnregisterJsonEvent(kEvent, handler);
  }
  state.counters["ns_per_handler"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneEventRegistration)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

class CountingFollow final : public vh::FollowBase {
 public:
  // Adds the id's length, so each "30" raised below adds 2 to every follower's count.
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
