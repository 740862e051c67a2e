// The selector page and the award pipeline in the booted game, on the simulated clock.
//
// BM_SelectorPage300: the scene selector page built for 300 scene rows, docked in a window of the
// selector's group as the main window docks it, from its template to its centred tile (four
// frames). Goal: <= 30 ms. (The main window's other pages are theirs to measure.)
// BM_PackageBooked: a 50-entry award package booked into the player data (the starting call;
// the popups follow in later frames). Goal: <= 1 ms.
// BM_PopupFrame: one frame while an award popup is shown and its sequence waits. Goal: <= 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "core/config/TableManager.h"
#include "core/resources/ResourceManager.h"
#include "core/switch/LoadingManager.h"
#include "platform/data/JsonData.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "scene/catalogue/SceneManager.h"
#include "selection/award/AwardManager.h"
#include "selection/selector/SelectItem.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

// The game booted to its opening window, which loads the offline player.
class BootedGame {
 public:
  BootedGame() : mGame("selection") {
    Steps(1200);
    // The opening waits for a login; the benchmarks book into a new record of the player.
    if (vh::Myself* myself = vh::Myself::GetSingleton(); myself && !myself->PlayerData())
      myself->SetPlayerData(std::make_unique<vh::PlayerData>());
  }

  bool booted() const { return mGame.started() && vh::Myself::GetSingleton() && vh::AwardManager::GetSingleton(); }
  void Step() { mGame.Step(); }
  void Steps(int frames) { mGame.Steps(frames); }

 private:
  bench::BenchGame mGame;
};

// A plain window that the page docks in, as in the main window.
constexpr const char* kHostWindow = "EmptyWindow";
constexpr const char* kHostGroup = "global";
constexpr const char* kPageBundle = "ui_sceneselector";

vh::WindowStack* Active() {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  return windows ? windows->ActiveWindowStack() : nullptr;
}

// 300 classic rows on the selector's first page, read again by the scene catalogue.
bool AddSceneRows() {
  vh::TableManager* tables = vh::TableManager::GetSingleton();
  engine::JsonData* sheet = tables ? tables->GetSheet("Scene", "Scene") : nullptr;
  vh::SceneManager* scenes = vh::SceneManager::GetSingleton();
  if (!sheet || !scenes) return false;
  for (int i = 0; i < 300; ++i) {
    const int id = 20000 + i;
    auto row = engine::JsonData::Parse(R"({"SceneId": )" + std::to_string(id) + R"(, "ResName": "bench)" + std::to_string(i) +
                                       R"(", "Type": 0, "Enable": 1, "UIShowType": 1, "Order": )" + std::to_string(100 + i) +
                                       R"(, "UnlockScene": -1, "TotalStar": "10", "MoonLevel": "1,2,3,4,5"})");
    sheet->Set(std::to_string(id), std::move(*row.value));
  }
  scenes->Initial();
  return true;
}

void BM_SelectorPage300(benchmark::State& state) {
  BootedGame game;
  vh::WindowStack* stack = Active();
  if (!game.booted() || !stack || !AddSceneRows()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  // The page's bundle, held for the run as the main window holds it; each host window of the
  // page's group gives one reference back when it goes.
  vh::AssetBundleLoadHelper& bundles = vh::ResourceManager::GetSingleton()->AssetBundleLoadHelper();
  bundles.LoadAssetBundle(kPageBundle);
  game.Steps(10);
  std::size_t tiles = 0;
  for (auto _ : state) {
    engine::GameObject* window = stack->CreateWindow(kHostWindow, kHostGroup, {});
    auto* host = window ? window->GetComponent<vh::WindowBase>() : nullptr;
    engine::GameObject* object = host ? vh::WindowBase::CreateUI(vh::SelectItem::kTemplateName, window, kPageBundle) : nullptr;
    auto* page = object ? object->GetComponent<vh::SelectItem>() : nullptr;
    if (!page) {
      state.SkipWithError(window ? "no selector page" : "no host window");
      return;
    }
    host->SetGroupName(kPageBundle);
    // The page makes a tile per row and centres its target.
    page->Initial(host, vh::SceneInfo::SceneShowType::SST_SHOWINFIRST, {1, false});
    game.Steps(4);
    tiles = page->Tiles().size();
    state.PauseTiming();
    bundles.LoadAssetBundle(kPageBundle);
    engine::Destroy(window);
    game.Steps(2);
    state.ResumeTiming();
  }
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_SelectorPage300)->Unit(benchmark::kMillisecond)->Iterations(10);

vh::AwardPackage FiftyEntries() {
  vh::AwardPackage package;
  for (int i = 0; i < 50; ++i) package.Add(i % 3 == 0 ? 10000001u : (i % 3 == 1 ? 10000005u : 40001u), 1 + i % 5);
  return package;
}

void ClosePopups(BootedGame& game, vh::AwardManager& awards) {
  engine::StopAllCoroutines(&awards);
  if (vh::WindowStack* stack = Active())
    for (const auto& info : stack->Stack())
      if (info.mWindowInstantiate) engine::Destroy(info.mWindowInstantiate->gameObject());
  game.Steps(2);
}

void BM_PackageBooked(benchmark::State& state) {
  BootedGame game;
  if (!game.booted()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  vh::AwardManager& awards = *vh::AwardManager::GetSingleton();
  for (auto _ : state) {
    awards.ShowAndAddAwardToPlayerDataByClass(FiftyEntries(), vh::ResChangeLocation::Other);
    state.PauseTiming();
    ClosePopups(game, awards);
    state.ResumeTiming();
  }
  state.counters["gold"] = static_cast<double>(vh::Myself::GetSingleton()->PlayerData()->gold);
}
BENCHMARK(BM_PackageBooked)->Unit(benchmark::kMicrosecond);

void BM_PopupFrame(benchmark::State& state) {
  BootedGame game;
  if (!game.booted()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  vh::AwardManager& awards = *vh::AwardManager::GetSingleton();
  awards.ShowAndAddAwardToPlayerDataByPackageId("1", vh::ResChangeLocation::Other, {}, 1, false);
  game.Steps(5);
  for (auto _ : state) game.Step();
  state.counters["windows"] = static_cast<double>(Active() ? Active()->Stack().size() : 0);
}
BENCHMARK(BM_PopupFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
