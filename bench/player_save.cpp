// A 300 KB player save through the game's own reader and writer. Load: decipher, outer parse,
// record mapping, achievement parse (goal: within 3 ms). Write: the outgoing object, its text,
// encipher (goal: within 3 ms); BM_WriteSaveFile adds the atomic file write. BM_AchievementParse gives the
// achievement share of the load on its own. BM_SaveFrame is the main thread's share of a frame
// in which the current player saves that record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/storage/EncryptUtility.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"
#include "player/data/Player.h"
#include "player/myself/Myself.h"

namespace {

constexpr const char* kUser = "bench42";
constexpr const char* kPassword = "bench-password-of-thirty-two-ch";

class QuietLog final : public engine::ILogHandler {
 public:
  void LogFormat(engine::LogType, std::string_view) override {}
};

// A long-played record: hundreds of scenes with their finds, items, ghosts and home marks.
std::unique_ptr<vh::PlayerData> LongPlayedRecord() {
  auto record = std::make_unique<vh::PlayerData>();
  record->nickname = "Bench Player";
  record->gold = 123456;
  record->stamina = 17.25f;
  record->level = 42;
  for (int scene = 0; scene < 300; ++scene) {
    std::string name = "scene_" + std::to_string(scene);
    vh::SceneData& data = record->sceneDataMap[name];
    data.sceneName = name;
    for (int key = 0; key < 8; ++key) data.keyState["actor_" + std::to_string(key)].beFound = key % 3 != 0;
    data.moonLevel = scene % 4;
    data.lastFinishTime = 1798761600 + scene;
    data.enter = 12;
    data.success = 7;
    data.minTime = 95;
    data.averageTime = 131.25f;
    data.totalTime = 918;
  }
  for (std::uint32_t id = 0; id < 800; ++id) record->itemMap[20000 + id * 7] = static_cast<std::int32_t>(id % 97);
  for (int ghost = 1; ghost <= 400; ++ghost) record->ghostData[std::to_string(ghost)] = ghost % 120;
  for (int block = 0; block < 20; ++block) {
    vh::HomeBlockData& data = record->homeBlockMap["home_block_" + std::to_string(block)];
    for (int mark = 0; mark < 20; ++mark) {
      vh::HomeMarkData& m = data.markMap["mark_" + std::to_string(mark)];
      m.uintVal1 = static_cast<std::uint32_t>(block * 1000 + mark);
      m.uintVal2 = 1798761600u + static_cast<std::uint32_t>(mark);
    }
  }
  return record;
}

std::unique_ptr<engine::JsonData> LongPlayedAchievements() {
  auto tree = std::make_unique<engine::JsonData>(engine::JsonData::NewObject());
  for (int counter = 0; counter < 1500; ++counter) tree->Set("counter_" + std::to_string(counter), std::to_string(counter * 13));
  engine::JsonData& record = (*tree)["AchievementPlayRecord"];
  for (int id = 0; id < 1000; ++id) record.Set(std::to_string(100000 + id), id % 3);
  return tree;
}

struct SaveFixture {
  SaveFixture() {
    previousLog = engine::Debug::GetLogHandler();
    engine::Debug::SetLogHandler(std::make_shared<QuietLog>());
    folder = std::filesystem::temp_directory_path() / "vh_bench_player_save";
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    player.Initial(kUser, kPassword);
    player.SetPlayerData(LongPlayedRecord());
    player.SetAchievementData(LongPlayedAchievements());
    static_cast<void>(player.WritePlayerData());
    size = std::filesystem::file_size(player.DataFilename());
  }
  ~SaveFixture() {
    std::filesystem::remove_all(folder);
    engine::Debug::SetLogHandler(previousLog);
  }

  std::shared_ptr<engine::ILogHandler> previousLog;
  std::filesystem::path folder;
  vh::Player player;
  std::uintmax_t size = 0;
};

void BM_LoadSave(benchmark::State& state) {
  SaveFixture fixture;
  for (auto _ : state) {
    auto reader = std::make_unique<vh::Player>();
    reader->Initial(kUser, kPassword);
    if (reader->LoadPlayerData() != vh::PlayerLoadResult::Loaded) state.SkipWithError("the save did not load");
    benchmark::DoNotOptimize(reader->PlayerData());
    state.PauseTiming();  // freeing the record is not loading it
    reader.reset();
    state.ResumeTiming();
  }
  state.counters["save_kb"] = static_cast<double>(fixture.size) / 1024.0;
}
BENCHMARK(BM_LoadSave)->Unit(benchmark::kMillisecond);

void BM_AchievementParse(benchmark::State& state) {
  std::string text = LongPlayedAchievements()->ToJson();
  for (auto _ : state) benchmark::DoNotOptimize(engine::JsonData::Parse(text));
  state.counters["text_kb"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_AchievementParse)->Unit(benchmark::kMillisecond);

void BM_WriteSave(benchmark::State& state) {
  SaveFixture fixture;
  for (auto _ : state) {
    fixture.player.PlayerData()->AddGold(1);
    // Sealed as the save file is, in one buffer.
    std::string sealed;
    if (!vh::EncryptUtility::SealBuffer(fixture.player.SaveText() + "\n", sealed, kPassword))
      state.SkipWithError("the save was not sealed");
    benchmark::DoNotOptimize(sealed.size());
  }
  state.counters["save_kb"] = static_cast<double>(fixture.size) / 1024.0;
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMillisecond);

// The same with the atomic file write, whose time is the disk's.
void BM_WriteSaveFile(benchmark::State& state) {
  SaveFixture fixture;
  for (auto _ : state) {
    fixture.player.PlayerData()->AddGold(1);
    if (!fixture.player.WritePlayerData()) state.SkipWithError("the save was not written");
  }
}
BENCHMARK(BM_WriteSaveFile)->Unit(benchmark::kMillisecond);

// One frame of the current player's save-when-dirty task with the long-played record marked:
// the CPU column is the main thread's time.
void BM_SaveFrame(benchmark::State& state) {
  SaveFixture fixture;
  auto source = std::make_unique<engine::ManualClockSource>();
  engine::ManualClockSource* clock = source.get();
  auto runtime = std::make_unique<engine::Runtime>(std::move(source));
  auto* myself = engine::GameObject::Create("Managers")->AddComponent<vh::Myself>();
  myself->Initial(kUser, kPassword);
  myself->SetAchievementData(LongPlayedAchievements());
  myself->SetPlayerData(LongPlayedRecord());
  myself->Startup();
  auto step = [&] {
    clock->Advance(1.0 / 60.0);
    runtime->Frame();
  };
  for (int i = 0; i < 3; ++i) step();
  for (auto _ : state) {
    myself->PlayerData()->AddGold(1);
    step();
  }
  if (myself->PlayerData()->IsDirty()) state.SkipWithError("the record is still marked");
  runtime.reset();
}
BENCHMARK(BM_SaveFrame)->Unit(benchmark::kMillisecond);

}  // namespace
