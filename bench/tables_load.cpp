// Parsing the game's data tables into the table manager: about 2 MB of workbook tables, as
// texts held in memory and as a "tables" bundle read through the resource manager, from the
// page cache (the file was just written) and from the disk (the file dropped from the cache
// before each run, where the machine allows it). Target: loaded within 10 ms; the tables are
// released and freed outside the timing.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/config/ITableSource.h"
#include "core/config/TableManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"

namespace {

constexpr int kTables = 8;
constexpr int kSheetsPerTable = 4;
constexpr int kRowsPerSheet = 340;

// One workbook: sheets keyed by name, rows keyed by id, a dozen columns of mixed values.
std::string WorkbookText(int table) {
  std::string text = "{";
  for (int sheet = 0; sheet < kSheetsPerTable; ++sheet) {
    if (sheet) text += ',';
    text += "\"Sheet" + std::to_string(sheet) + "\":{";
    for (int row = 1; row <= kRowsPerSheet; ++row) {
      if (row > 1) text += ',';
      const std::string id = std::to_string(table * 100000 + sheet * 1000 + row);
      text += "\"" + id + "\":{\"Id\":" + id + ",\"Name\":\"item_" + id + "\",\"Desc\":\"Text id " + id +
              "\",\"Price\":" + std::to_string(row * 5) + ",\"Rate\":" + std::to_string(row) +
              ".25,\"Enable\":true,\"Order\":" + std::to_string(row % 17) + ",\"ResName\":\"res_" + id +
              "\",\"Week\":\"1,3,5\",\"Level\":-1,\"Award\":[1,2," + std::to_string(row) + "],\"Group\":\"g" +
              std::to_string(row % 9) + "\"}";
    }
    text += '}';
  }
  return text + '}';
}

const std::map<std::string, std::string>& Tables() {
  static const std::map<std::string, std::string> tables = [] {
    std::map<std::string, std::string> out;
    for (int t = 0; t < kTables; ++t) out["Table" + std::to_string(t)] = WorkbookText(t);
    return out;
  }();
  return tables;
}

std::size_t TotalBytes() {
  std::size_t bytes = 0;
  for (const auto& [name, text] : Tables()) bytes += text.size();
  return bytes;
}

class MemoryTables final : public vh::ITableSource {
 public:
  void Open() override {}
  void Close() override {}
  std::vector<std::string> TableNames() override {
    std::vector<std::string> names;
    for (const auto& [name, text] : Tables()) names.push_back(name);
    return names;
  }
  std::optional<std::string_view> ReadTable(const std::string& name) override { return Tables().at(name); }
};

class QuietLog final : public engine::ILogHandler {
 public:
  void LogFormat(engine::LogType, std::string_view) override {}
};

void ParseEveryTable(vh::TableManager& tables) {
  for (const auto& [name, text] : Tables()) benchmark::DoNotOptimize(tables.GetSheet(name, "Sheet0"));
}

void BM_ParseTableTexts(benchmark::State& state) {
  engine::Runtime runtime(std::make_unique<engine::ManualClockSource>());
  for (auto _ : state) {
    auto* tables = engine::GameObject::Create("Tables")->AddComponent<vh::TableManager>(std::make_unique<MemoryTables>());
    ParseEveryTable(*tables);
    state.PauseTiming();
    engine::DestroyImmediate(tables->gameObject());
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ParseTableTexts)->Unit(benchmark::kMillisecond);

// The bare JSON reader on the same texts, for comparison.
void BM_ParseWithJsonReader(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& [name, text] : Tables()) benchmark::DoNotOptimize(engine::JsonData::Parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ParseWithJsonReader)->Unit(benchmark::kMillisecond);

// Asks the kernel to forget the file's cached pages, so the next read comes from the disk.
bool DropFromPageCache(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  const bool dropped = ::fdatasync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
  ::close(fd);
  return dropped;
}

void LoadTablesBundle(benchmark::State& state, bool coldCache) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("vh_bench_tables_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  engine::BundleWriter writer;
  for (const auto& [name, text] : Tables()) writer.Add(name, engine::AssetType::Text, text);
  const std::string bundlePath = (folder / "tables").string();
  writer.Write(bundlePath);
  engine::Application::SetStreamingAssetsPath(folder.string());
  engine::Application::SetPersistentDataPath((folder / "persistent").string());
  const auto previous = engine::Debug::GetLogHandler();
  engine::Debug::SetLogHandler(std::make_shared<QuietLog>());

  engine::Runtime runtime(std::make_unique<engine::ManualClockSource>());
  for (auto _ : state) {
    if (coldCache) {
      state.PauseTiming();
      if (!DropFromPageCache(bundlePath)) state.SkipWithError("the file cannot be dropped from the page cache here");
      state.ResumeTiming();
    }
    engine::GameObject* global = engine::GameObject::Create("Global");
    global->AddComponent<vh::ResourceManager>()->Initial();
    auto* tables = global->AddComponent<vh::TableManager>();
    tables->Initial();
    ParseEveryTable(*tables);
    state.PauseTiming();  // freeing the tables is not loading them
    tables->Release();
    engine::DestroyImmediate(global);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
  engine::Debug::SetLogHandler(previous);
  fs::remove_all(folder);
}

// The bundle file was written just before, so its pages are in the page cache.
void BM_LoadTablesBundleWarmCache(benchmark::State& state) { LoadTablesBundle(state, false); }
BENCHMARK(BM_LoadTablesBundleWarmCache)->Unit(benchmark::kMillisecond);

void BM_LoadTablesBundleColdCache(benchmark::State& state) { LoadTablesBundle(state, true); }
BENCHMARK(BM_LoadTablesBundleColdCache)->Unit(benchmark::kMillisecond);

}  // namespace
