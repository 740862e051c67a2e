// The collections in the booted game, on the simulated clock.
//
// BM_ActorFindoutRaise: one "actor found" raised through the game event hub to every listener,
// with 500 achievement templates, 200 flying-comment rows and 300 scene records in the player
// data (the achievement counters, the total of found keys over the records, the comment rows of
// the trigger). Goal: <= 50 us a raise.
// BM_GhostGallery100: the ghost gallery opened over a ghost table of 100 rows (25 rows of four)
// and built, from its template to its first drawn frame. Goal: <= 20 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "core/config/TableManager.h"
#include "core/events/GameFollow.h"
#include "platform/data/JsonData.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "selection/achievement/AchievementFollow.h"
#include "selection/barrage/BarrageManager.h"
#include "selection/ghost/GhostGallery.h"
#include "selection/ghost/GhostManager.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

// The game booted to its opening window, with a new record for the offline player.
class BootedGame {
 public:
  BootedGame() : mGame("collections") {
    mGame.Steps(1200);
    if (vh::Myself* myself = vh::Myself::GetSingleton(); myself && !myself->PlayerData())
      myself->SetPlayerData(std::make_unique<vh::PlayerData>());
  }

  bool booted() const { return mGame.started() && vh::Myself::GetSingleton() && vh::TableManager::GetSingleton(); }
  void Steps(int frames) { mGame.Steps(frames); }

 private:
  bench::BenchGame mGame;
};

engine::JsonData Row(const std::string& json) { return std::move(*engine::JsonData::Parse(json).value); }

// 500 templates over five triggers, a fifth of them on found actors; none is ever reached, so no
// toast opens while the raises are timed.
bool FillAchievements() {
  vh::TableManager* tables = vh::TableManager::GetSingleton();
  engine::JsonData* sheet = tables->GetSheet("Table", "Achievement");
  vh::AchievementFollow* follow = vh::AchievementFollow::Current();
  if (!sheet || !follow) return false;
  const char* triggers[] = {"OnActorFindout", "OnSceneMissionCompleted", "OnFindGhost", "OnWatchAd", "OnSwitchSceneTime"};
  for (int i = 0; i < 500; ++i) {
    const std::string trigger = triggers[i % 5];
    const std::string id = std::to_string(1000 + i);
    sheet->Set(id, Row(R"({"TemplateId": )" + id + R"(, "Trigger": ")" + trigger + R"(", "CheckName": ")" + trigger +
                       R"(", "CheckCount": 1000000000, "AwardPoint": 1, "Icon": "ach_finder", "TitleId": 7313, "DescId": 7314})"));
  }
  follow->Initial();
  return true;
}

// 200 comment rows, half of them on found actors, waiting for counts that are never reached.
bool FillComments() {
  vh::TableManager* tables = vh::TableManager::GetSingleton();
  engine::JsonData* sheet = tables->GetSheet("Table", "Barrage");
  vh::BarrageManager* comments = vh::BarrageManager::GetSingleton();
  if (!sheet || !comments) return false;
  const std::size_t first = sheet->Count();
  for (std::size_t i = 0; i < 200; ++i) {
    const char* trigger = i % 2 == 0 ? "OnActorFindout" : "OnFindGhost";
    sheet->Set(std::to_string(first + i),
               Row(R"({"TemplateId": )" + std::to_string(1000 + i) + R"(, "MaxSpeed": 300, "MinSpeed": 200, "TextId": 7321, "Color": "#FFFFFF", "Trigger": ")" +
                   trigger + R"(", "CheckName": ")" + trigger + R"(", "CheckCount": 1000000000})"));
  }
  comments->Initial();
  return true;
}

// 300 classic scene rows, read again by the scene catalogue, and a record of each with four
// found keys.
bool FillSceneRecords(vh::PlayerData& record) {
  vh::TableManager* tables = vh::TableManager::GetSingleton();
  engine::JsonData* sheet = tables->GetSheet("Scene", "Scene");
  vh::SceneManager* scenes = vh::SceneManager::GetSingleton();
  if (!sheet || !scenes) return false;
  for (int i = 0; i < 300; ++i) {
    const std::string id = std::to_string(20000 + i);
    sheet->Set(id, Row(R"({"SceneId": )" + id + R"(, "ResName": "bench)" + id +
                       R"(", "Type": 0, "Enable": 0, "UIShowType": 0, "UnlockScene": -1, "TotalStar": "10"})"));
  }
  scenes->Initial();
  for (int i = 0; i < 300; ++i) {
    vh::SceneData* scene = record.GetOrNewScene("bench" + std::to_string(20000 + i));
    if (!scene) return false;
    for (const char* key : {"a", "b", "c", "d"}) scene->GetKey(key).beFound = true;
  }
  return true;
}

void BM_ActorFindoutRaise(benchmark::State& state) {
  BootedGame game;
  vh::PlayerData* record = game.booted() ? vh::Myself::GetSingleton()->PlayerData() : nullptr;
  vh::GameFollow* hub = vh::GameFollow::GetSingleton();
  vh::SceneManager* scenes = vh::SceneManager::GetSingleton();
  auto info = scenes ? scenes->GetSceneInfo(1) : nullptr;
  if (!record || !hub || !info || !FillAchievements() || !FillComments() || !FillSceneRecords(*record)) {
    state.SkipWithError("the game did not boot with its listeners and records");
    return;
  }
  for (auto _ : state) hub->OnActorFindout(info.get(), "bench_actor");
  state.counters["records"] = static_cast<double>(record->sceneDataMap.size());
}
BENCHMARK(BM_ActorFindoutRaise)->Unit(benchmark::kMicrosecond);

// 100 ghosts, the demo's nine first.
bool FillGhosts() {
  vh::TableManager* tables = vh::TableManager::GetSingleton();
  engine::JsonData* ghosts = tables->GetTable("Ghost");
  vh::GhostManager* manager = vh::GhostManager::GetSingleton();
  if (!ghosts || !manager) return false;
  for (int id = static_cast<int>(ghosts->Count()) + 1; id <= 100; ++id) {
    const std::string text = std::to_string(id);
    ghosts->Set(text, Row(R"({"TemplateId": )" + text + R"(, "NameId": "7221", "Quality": 1, "IconRes": "ghost_)" +
                          std::to_string(1 + id % 9) + R"(", "Tips": "7240,7241,7242", "PackageId": 21})"));
  }
  manager->Initial();
  return manager->GetGhostCount() == 100;
}

void BM_GhostGallery100(benchmark::State& state) {
  BootedGame game;
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!game.booted() || !stack || !FillGhosts()) {
    state.SkipWithError("the game did not boot with 100 ghosts");
    return;
  }
  std::size_t rows = 0;
  for (auto _ : state) {
    engine::GameObject* window = stack->CreateWindow(vh::GhostGallery::kWindowName, vh::GhostGallery::kUIGroup, {});
    auto* gallery = window ? window->GetComponent<vh::GhostGallery>() : nullptr;
    if (!gallery) {
      state.SkipWithError("no gallery");
      return;
    }
    game.Steps(1);
    rows = gallery->Grid ? gallery->Grid->transform()->childCount() : 0;
    state.PauseTiming();
    engine::Destroy(window);
    game.Steps(2);
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_GhostGallery100)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
