// The home scene in the booted game, on the simulated clock.
//
// BM_HomeBuild: a home of 20 blocks holding 300 saved, furnished places (template in memory) made,
// initialised, shown for the first time and counted. Goal: <= 5 ms.
// BM_HomeFloatingFrame: one frame while 20 repair countdowns follow their places. Goal: <= 100 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/BenchGame.h"
#include "home/scene/HomeManager.h"
#include "home/scene/HomeMarkTimerWindow.h"
#include "home/scene/HomeScene.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"
#include "player/data/HomeBlockData.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"

namespace {

using Json = nlohmann::ordered_json;

// Times building a home scene and stepping a frame with countdowns in it. HomeTemplate writes the
// scene as JSON and parses it into a template, and HomeGame boots the game, fills the player's
// record under the same block and place names, and builds or releases scenes from that template.
// Both benchmarks share the block count and differ in the places per block and in the state saved
// for each place.
constexpr int kBlocks = 20;

// blocks x places, each place with three variants; the record holds each place as saved.
std::shared_ptr<const engine::Template> HomeTemplate(int placesPerBlock) {
  // Place p of block b is 100 by 100 and is anchored at (p * 10, b * 10), so P3 in B2 is at (30,
  // 20) and overlaps its neighbours.
  Json blocks = Json::array();
  for (int b = 0; b < kBlocks; ++b) {
    Json places = Json::array();
    for (int p = 0; p < placesPerBlock; ++p)
      places.push_back({{"name", "P" + std::to_string(p)},
                        {"rect", {{"anchoredPosition", {p * 10, b * 10}}, {"sizeDelta", {100, 100}}}},
                        {"components",
                         {{{"type", "Image"}, {"fields", {{"RaycastTarget", true}}}},
                          {{"type", "HomeMark"}, {"fields", {{"TemplateItems", {2001, 2002, 2003}}, {"UnlockGold", 10}}}}}}});
    // In these braces a list made up of pairs that start with a string becomes a JSON object, and
    // other lists become arrays. The extra pair of braces around the single component keeps it
    // inside an array.
    blocks.push_back({{"name", "B" + std::to_string(b)},
                      {"rect", {{"sizeDelta", {1000, 600}}}},
                      {"components", {{{"type", "HomeBlock"}, {"fields", {{"RequireLevel", -1}, {"UnlockTime", 3600}}}}}},
                      {"children", places}});
  }
  Json root = {{"name", "BenchHome"},
               {"rect", {{"sizeDelta", {2160, 1920}}}},
               {"components", {{{"type", "HomeScene"}, {"fields", {{"BlockNode", "Blocks"}}}}}},
               {"children", {{{"name", "Blocks"}, {"rect", {{"sizeDelta", {2160, 1920}}}}, {"children", blocks}}}}};
  return engine::Template::Parse("BenchHome", root.dump(), engine::Registry::Default());
}

// The booted game with a record whose blocks hold placesPerBlock places each: furnished
// (uintVal2 1) or, with running, under repair since now.
class HomeGame {
 public:
  // The game is stepped 1,200 times before the player singleton is looked up. If there is none,
  // the constructor returns with no template, and ready() then reports false.
  HomeGame(int placesPerBlock, bool running) : mGame("home") {
    mGame.Steps(1200);
    vh::Myself* myself = vh::Myself::GetSingleton();
    if (!myself) return;
    if (!myself->PlayerData()) myself->SetPlayerData(std::make_unique<vh::PlayerData>());
    vh::PlayerData* record = myself->PlayerData();
    for (int b = 0; b < kBlocks; ++b) {
      // Block and place names must match those in HomeTemplate, B0 to B19 and P0 upwards, for the
      // saved state to belong to the places built.
      vh::HomeBlockData* block = record->NewBlockData("B" + std::to_string(b));
      for (int p = 0; p < placesPerBlock; ++p) {
        vh::HomeMarkData* mark = block->NewMarkData("P" + std::to_string(p));
        // 2002 is the middle one of the three TemplateItems that each place lists.
        mark->uintVal1 = 2002;
        mark->uintVal2 = running ? static_cast<std::uint32_t>(1'800'000'000) : 1;
      }
    }
    mTemplate = HomeTemplate(placesPerBlock);
  }

  // Has to be true before Build is called, since Build dereferences both the template and the
  // HomeManager singleton.
  bool ready() const { return mGame.started() && mTemplate && vh::HomeManager::GetSingleton(); }
  // The scene is initialised and made current before it is shown. Returns null if instantiating
  // fails or the root has no HomeScene.
  vh::HomeScene* Build() {
    engine::GameObject* object = engine::Instantiate(*mTemplate);
    auto* home = object ? object->GetComponent<vh::HomeScene>() : nullptr;
    if (!home) return nullptr;
    home->Initial("scenes_home");
    vh::HomeManager::GetSingleton()->SetCurrentScene(home);
    home->HomeShow();
    return home;
  }
  // The scene releases its own state while its object still exists. The manager's current scene is
  // then cleared so it doesn't keep a pointer to a destroyed one, and the frame at the end lets
  // the destruction finish outside the timed part.
  void Release(vh::HomeScene* home) {
    home->Release();
    engine::Destroy(home->gameObject());
    vh::HomeManager::GetSingleton()->SetCurrentScene(nullptr);
    mGame.Step();
  }
  void Step() { mGame.Step(); }

 private:
  bench::BenchGame mGame;
  std::shared_ptr<const engine::Template> mTemplate;
};

void BM_HomeBuild(benchmark::State& state) {
  // 15 places in each of 20 blocks make the 300 places.
  HomeGame game(15, false);
  if (!game.ready()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  int places = 0;
  for (auto _ : state) {
    vh::HomeScene* home = game.Build();
    places = vh::HomeManager::GetSingleton()->CurrMaxCount();
    // Timing is paused so that tearing the scene down doesn't count towards building it.
    state.PauseTiming();
    if (home) game.Release(home);
    state.ResumeTiming();
  }
  state.counters["places"] = places;
}
BENCHMARK(BM_HomeBuild)->Unit(benchmark::kMillisecond);

void BM_HomeFloatingFrame(benchmark::State& state) {
  // One place per block gives 20 places, each with a repair running.
  HomeGame game(1, true);
  vh::HomeScene* home = game.ready() ? game.Build() : nullptr;
  if (!home) {
    state.SkipWithError("the game did not boot");
    return;
  }
  // Runs the first frame after the scene is shown untimed, so its one-off work stays out of the
  // result.
  game.Step();
  for (auto _ : state) game.Step();
  // Reported so a run can be checked against the expected 20; fewer would mean the frame did less
  // work than intended.
  state.counters["countdowns"] = vh::HomeMarkTimerWindow::HomeMarkTimerCount();
}
BENCHMARK(BM_HomeFloatingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
