// Reading and writing a player-save-shaped JSON document: nested records, maps of scene records
// and arrays. The argument is the number of scene records: 300 is a full save (about 300 KB),
// 100, 1,000 and 10,000 show how the cost grows. Goal: the 300 KB save parsed and mapped into
// records within 3 ms.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "platform/data/JsonMapper.h"

namespace {

using engine::JsonField;
using engine::JsonProperty;
using engine::JsonSkip;

// Times JSON work on a synthetic player save, in both directions and at two levels: the plain
// JsonData tree and the typed records. Each record type lists its members in JsonMembers, which
// the mapper uses to turn objects into text and back. MakeRecord builds the data from fixed
// formulas, so each run sees the same document for a given size. DocumentText turns it into text
// once per size and the parsing benchmarks share that text.
struct KeyRecord {
  bool found = false;
  std::int32_t foundCount = 0;
  std::int64_t foundTime = 0;
  // Pairs each JSON name with a pointer to its member. A new field has to be added here as well,
  // or the mapper won't know of it.
  static constexpr auto JsonMembers() {
    return std::tuple{JsonField("found", &KeyRecord::found), JsonField("foundCount", &KeyRecord::foundCount),
                      JsonField("foundTime", &KeyRecord::foundTime)};
  }
};

struct SceneRecord {
  std::string sceneName;
  std::int32_t sceneId = 0;
  std::uint32_t moonLevel = 0;
  std::uint32_t masterPoint = 0;
  std::int32_t playCount = 0;
  std::int64_t lastFinishTime = 0;
  float bestTime = 0;
  std::vector<float> timeList;
  std::map<std::string, KeyRecord> keyState;
  // The one member marked JsonSkip; MakeRecord leaves it empty.
  std::map<std::string, KeyRecord> unsavedKeys;
  static constexpr auto JsonMembers() {
    return std::tuple{JsonField("sceneName", &SceneRecord::sceneName), JsonField("sceneId", &SceneRecord::sceneId),
                      JsonField("moonLevel", &SceneRecord::moonLevel),
                      JsonField("masterPoint", &SceneRecord::masterPoint),
                      JsonField("playCount", &SceneRecord::playCount),
                      JsonField("lastFinishTime", &SceneRecord::lastFinishTime),
                      JsonField("bestTime", &SceneRecord::bestTime), JsonField("timeList", &SceneRecord::timeList),
                      JsonField("keyState", &SceneRecord::keyState),
                      JsonField("unsavedKeys", &SceneRecord::unsavedKeys, JsonSkip)};
  }
};

struct MarkRecord {
  std::uint32_t uintVal1 = 0;
  std::uint32_t uintVal2 = 0;
  static constexpr auto JsonMembers() {
    return std::tuple{JsonField("uintVal1", &MarkRecord::uintVal1), JsonField("uintVal2", &MarkRecord::uintVal2)};
  }
};

struct BlockRecord {
  std::map<std::string, MarkRecord> markMap;
  static constexpr auto JsonMembers() { return std::tuple{JsonField("markMap", &BlockRecord::markMap)}; }
};

struct PlayerRecord {
  std::string appVersion;
  std::string nickname;
  std::uint32_t gold = 0;
  float stamina = 0;
  std::uint32_t level = 1;
  std::map<std::string, SceneRecord> sceneDataMap;
  // Has integer keys, unlike the other maps. Names in a JSON object are strings, so this exercises
  // the mapper's handling of numeric keys.
  std::map<std::uint32_t, std::int32_t> itemMap;
  std::map<std::string, std::int32_t> ghostData;
  std::map<std::string, BlockRecord> homeBlockMap;
  std::int64_t lastLoginTime = 0;
  bool unlockAll = false;
  // Drops the fraction, so the 37.25 set in MakeRecord gives 37. It is computed from stamina and
  // has no setter, so there is nowhere to store a value read from text.
  std::int32_t StaminaByInt() const { return static_cast<std::int32_t>(stamina); }
  static constexpr auto JsonMembers() {
    return std::tuple{JsonProperty("StaminaByInt", &PlayerRecord::StaminaByInt),
                      JsonField("appVersion", &PlayerRecord::appVersion),
                      JsonField("nickname", &PlayerRecord::nickname), JsonField("gold", &PlayerRecord::gold),
                      JsonField("stamina", &PlayerRecord::stamina), JsonField("level", &PlayerRecord::level),
                      JsonField("sceneDataMap", &PlayerRecord::sceneDataMap),
                      JsonField("itemMap", &PlayerRecord::itemMap), JsonField("ghostData", &PlayerRecord::ghostData),
                      JsonField("homeBlockMap", &PlayerRecord::homeBlockMap),
                      JsonField("lastLoginTime", &PlayerRecord::lastLoginTime),
                      JsonField("unlockAll", &PlayerRecord::unlockAll)};
  }
};

// The argument changes the number of scenes alone. The 300 items, 200 ghosts and 200 home marks
// are the same at every size, so the document doesn't shrink in proportion for small counts.
PlayerRecord MakeRecord(int scenes) {
  PlayerRecord record;
  record.appVersion = "2.4.1";
  record.nickname = "Hollow Walker";
  record.gold = 123456;
  record.stamina = 37.25f;
  record.level = 42;
  record.lastLoginTime = 1767225600;
  for (int scene = 0; scene < scenes; ++scene) {
    // Indexing creates the record. Keys are ordered as text, so with 10,000 scenes Scene_10000
    // comes between Scene_1000 and Scene_1001.
    SceneRecord& data = record.sceneDataMap["Scene_" + std::to_string(1000 + scene)];
    data.sceneName = "Scene_" + std::to_string(1000 + scene);
    data.sceneId = 1000 + scene;
    data.moonLevel = static_cast<std::uint32_t>(scene % 4);
    data.masterPoint = static_cast<std::uint32_t>(scene * 37);
    data.playCount = scene % 13;
    // The sum is worked out as int before it is widened. At 9,999 it reaches 1,776,994,623, which
    // fits; beyond about 389,000 scenes it would overflow.
    data.lastFinishTime = 1767225600 + scene * 977;
    data.bestTime = 61.5f + static_cast<float>(scene) * 0.25f;
    // Steps of a half keep the values exact in binary. Scene 3 gets 30.125, 31.625, 33.125, 34.625
    // and 36.125.
    for (int t = 0; t < 5; ++t) data.timeList.push_back(30.125f + static_cast<float>(t * scene) * 0.5f);
    for (int key = 0; key < 12; ++key) {
      KeyRecord& state = data.keyState["Actor_" + std::to_string(key)];
      // Any twelve consecutive numbers hold four multiples of three, so every scene has 8 keys
      // found and 4 not, at positions that shift with the scene.
      state.found = (key + scene) % 3 != 0;
      state.foundCount = key;
      state.foundTime = 1767225600 + key * 61;
    }
  }
  // Keys run from 20000001 to 20000300 and the counts cycle through 0 to 16.
  for (std::uint32_t item = 0; item < 300; ++item) record.itemMap[20000001 + item] = static_cast<std::int32_t>(item % 17);
  for (int ghost = 1; ghost <= 200; ++ghost) record.ghostData[std::to_string(ghost)] = ghost % 5;
  for (int block = 0; block < 20; ++block) {
    BlockRecord& data = record.homeBlockMap["Block_" + std::to_string(block)];
    for (int mark = 0; mark < 10; ++mark) data.markMap["Mark_" + std::to_string(mark)] = {static_cast<std::uint32_t>(mark), 7};
  }
  return record;
}

// Builds the text on the first request for a size and returns the stored one afterwards, which
// matters because the library may call a benchmark function several times while it settles on an
// iteration count. References stay valid when other sizes are added, as std::map doesn't move its
// elements. There is no lock, so it must be called from one thread at a time.
const std::string& DocumentText(int scenes) {
  static std::map<int, std::string> texts;
  auto [it, added] = texts.try_emplace(scenes);
  if (added) it->second = engine::JsonMapper::ToJson(MakeRecord(scenes));
  return it->second;
}

// Shared by all the benchmarks here through Apply, so their results can be compared size by size.
void Sizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(300)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond); }

std::int64_t Scenes(const benchmark::State& state) { return state.range(0); }

void BM_ParseDocument(benchmark::State& state) {
  const std::string& text = DocumentText(static_cast<int>(Scenes(state)));
  for (auto _ : state) {
    // The result is destroyed at the end of each pass, so freeing the tree is part of the time.
    auto parsed = engine::JsonData::Parse(text);
    benchmark::DoNotOptimize(parsed);
  }
  // The library divides this total by the elapsed time to report bytes per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["kB"] = static_cast<double>(text.size()) / 1024;
}
BENCHMARK(BM_ParseDocument)->Apply(Sizes);

// The goal: the 300-scene save parsed and mapped into records within 3 ms.
void BM_ParseAndMapDocument(benchmark::State& state) {
  const std::string& text = DocumentText(static_cast<int>(Scenes(state)));
  for (auto _ : state) {
    auto record = engine::JsonMapper::ToObject<PlayerRecord>(text);
    // A failed mapping is reported as an error, so a run that stopped early can't pass for a fast
    // one.
    if (!record.Ok()) state.SkipWithError(record.error.c_str());
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAndMapDocument)->Apply(Sizes);

void BM_SerialiseRecord(benchmark::State& state) {
  // Made before the loop, so the time covers writing the records and not filling them.
  PlayerRecord record = MakeRecord(static_cast<int>(Scenes(state)));
  for (auto _ : state) {
    std::string text = engine::JsonMapper::ToJson(record);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_SerialiseRecord)->Apply(Sizes);

void BM_SerialiseTree(benchmark::State& state) {
  // Parsed once before the loop, so only writing the tree is timed. Compared with
  // BM_SerialiseRecord at the same size, it shows the difference between writing a generic tree
  // and writing typed records.
  engine::JsonData tree = *engine::JsonData::Parse(DocumentText(static_cast<int>(Scenes(state)))).value;
  for (auto _ : state) benchmark::DoNotOptimize(tree.ToJson(true));
}
BENCHMARK(BM_SerialiseTree)->Apply(Sizes);

}  // namespace
