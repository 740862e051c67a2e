/*
 * Takes asset bundles through their whole life: packed by the command line tool or the engine's
 * writer, opened at once or in slices, read, and unloaded. A shared fixture gives each test a
 * scratch folder, a running game, the two reflected types and the resolver that turns group and
 * name references into assets of loaded bundles. Most failure tests write broken bytes or a
 * hand-made index to the folder, then check both the null result and the logged message. Names are
 * looked up in changed case throughout, since bundle and asset names ignore case.
 */
#include "platform/assets/AssetBundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "platform/assets/AssetBundleCreateRequest.h"
#include "platform/assets/AssetBundleRequest.h"
#include "platform/assets/AudioClipAsset.h"
#include "platform/assets/BundleAssetResolver.h"
#include "platform/assets/BundleName.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/reflect/Instantiate.h"
#include "tests/platform/assets/BundleFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using namespace bundletest;
using engine::AssetBundle;
using engine::AssetType;

// Component whose two references can only be filled by finding the assets in a loaded bundle.
class Lamp : public engine::Component {
 public:
  engine::AssetRef<engine::SpriteAsset> Icon;
  engine::AssetRef<engine::AudioClipAsset> Hum;
};

// The packed Tuning asset sets Level and leaves out Gain, so the test can tell a loaded value from
// a default that was kept.
struct Tuning {
  std::int32_t Level = 1;
  float Gain = 0.5f;
};

// The strings are the names that the JSON of templates and data assets uses for these types and
// fields.
void RegisterBundleTestTypes(engine::Registry& registry) {
  registry.Register<Lamp>("Lamp", {engine::Field("Icon", &Lamp::Icon), engine::Field("Hum", &Lamp::Hum)});
  registry.RegisterRecord<Tuning>("Tuning", {engine::Field("Level", &Tuning::Level), engine::Field("Gain", &Tuning::Gain)});
}

// Runs the tool through the shell and returns what it printed, with error output merged in so a
// failed assertion can show it. The status is 0 only for a clean exit; it is -1 when the pipe
// could not be opened.
std::string RunTool(const std::string& arguments, int& status) {
  std::string command = std::string(VHTOOL_PATH) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  status = pipe ? pclose(pipe) : -1;
  return out;
}

// Bytes that do not compress.
std::string Noise(std::uint32_t seed, int bytes) {
  std::string noise;
  for (int i = 0; i < bytes; ++i) {
    // A linear congruential step that wraps at 32 bits. The top byte is taken because the low bits
    // of such a generator repeat quickly. The same seed gives the same bytes on every run.
    seed = seed * 1103515245u + 12345u;
    noise += static_cast<char>(seed >> 24);
  }
  return noise;
}

// Keeps spaces in a path from splitting the shell argument; the path itself must not contain a
// single quote.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class BundleTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the scratch folder and the game already exist
  // here.
  BundleTest() {
    RegisterBundleTestTypes(engine::Registry::Default());
    engine::BundleAssetResolver::Install();
  }
  // Clears the resolver before the members are destroyed, so it does not carry over into tests
  // without this fixture.
  ~BundleTest() override { engine::SetAssetResolver(nullptr); }

  // A bundle with one text asset and one incompressible bytes asset, written by the engine.
  fs::path SmallBundle(const std::string& name) {
    engine::BundleWriter writer;
    writer.Add("Note", AssetType::Text, "hello");
    writer.Add("Noise", AssetType::Bytes, Noise(12345, 4000));
    fs::path path = dir.path() / name;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(writer.Write(path.string()));
    return path;
  }

  // Declared before the game, so it is destroyed after it and the files outlast the game.
  ScratchDir dir;
  vhtest::TestGame game;
};

// Follows one folder all the way: source files, pack, list, load, and a template built from the
// loaded assets. Later checks refer to the source files by position in the array, so its order
// matters.
TEST_F(BundleTest, PackThenListRoundTripsAFolderAndItsAssetsLoad) {
  fs::path content = dir.path() / "art";
  const std::string lampTemplate =
      R"({"name": "Lamp", "components": [{"type": "Lamp", "fields": {"Icon": {"group": "ART", "name": "Bell"},
          "Hum": {"group": "art", "name": "Ding"}}}]})";
  // Ten files become nine assets, because Bell.png.meta.json only describes Bell.png. Folders and
  // extensions are dropped from names: tables/Scenes.json is listed as Scenes. The template spells
  // its group once as ART and once as art, and both must resolve.
  const std::pair<std::string, std::string> files[] = {
      {"notes.txt", "hello"},
      {"tables/Scenes.json", R"({"scenes": []})"},
      {"Bell.png", Png(64, 32)},
      {"Bell.png.meta.json", R"({"rect": [0, 0, 32, 32], "pivot": [0, 1], "border": [1, 2, 3, 4], "pixelsPerUnit": 50})"},
      {"Plain.png", Png(8, 4)},
      {"Ding.wav", Wav(2, 22050, 11025)},
      {"Wind.ogg", Ogg(1, 44100, 88200)},
      {"Lamp.template.json", lampTemplate},
      {"Tuning.asset.json", R"({"type": "Tuning", "fields": {"Level": 4}})"},
      {"Game_dll.bytes", std::string("\0\1\2", 3)},
  };
  for (const auto& [name, data] : files) WriteFile(content / name, data);

  int status = 0;
  fs::path bundlePath = dir.path() / "art.bundle";
  std::string packed = RunTool("bundle pack " + Quoted(content) + " " + Quoted(bundlePath), status);
  ASSERT_EQ(status, 0) << packed;
  std::string listed = RunTool("bundle list " + Quoted(bundlePath), status);
  ASSERT_EQ(status, 0) << listed;
  // A set makes the comparison independent of the order in which the tool lists the assets.
  std::set<std::string> lines;
  std::istringstream in(listed);
  for (std::string line; std::getline(in, line);) lines.insert(line);
  // Expected line: name, type and size of the unpacked source in bytes, split by tabs; notes gives
  // "notes", "text" and 5.
  auto line = [&](const char* name, const char* type, const std::string& data) {
    return std::string(name) + "\t" + type + "\t" + std::to_string(data.size());
  };
  EXPECT_EQ(lines, (std::set<std::string>{line("notes", "text", files[0].second), line("Scenes", "text", files[1].second),
                                          line("Bell", "sprite", files[2].second), line("Plain", "sprite", files[4].second),
                                          line("Ding", "audio", files[5].second), line("Wind", "audio", files[6].second),
                                          line("Lamp", "template", files[7].second), line("Tuning", "data", files[8].second),
                                          line("Game_dll", "bytes", files[9].second)}));

  fs::path groupPath = dir.path() / "art";
  // The template refers to the group art, so the bundle has to load under that name. The source
  // folder holds the name and must go first, since a file cannot be renamed over a folder. From
  // here on the assets can only come from the bundle.
  fs::remove_all(groupPath);
  fs::rename(bundlePath, groupPath);
  auto bundle = AssetBundle::LoadFromFile(groupPath.string());
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "art");
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("NOTES")->text(), "hello");
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Game_dll")->bytes(), files[9].second);

  auto bell = bundle->LoadAsset<engine::SpriteAsset>("Bell");
  ASSERT_NE(bell, nullptr);
  EXPECT_EQ(bell->textureWidth(), 64);
  EXPECT_EQ(bell->textureHeight(), 32);
  // The rectangle comes from the meta file and covers the left half of the 64 by 32 texture. Plain
  // has no meta file, so its rectangle is the full 8 by 4 texture.
  EXPECT_EQ(bell->rect(), (engine::Rect{0, 0, 32, 32}));
  EXPECT_EQ(bell->pivot(), (engine::Vector2{0, 1}));
  EXPECT_EQ(bell->border(), (engine::Vector4{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(bell->pixelsPerUnit(), 50.0f);
  EXPECT_EQ(bundle->LoadAsset<engine::SpriteAsset>("Plain")->rect(), (engine::Rect{0, 0, 8, 4}));

  auto ding = bundle->LoadAsset<engine::AudioClipAsset>("Ding");
  ASSERT_NE(ding, nullptr);
  EXPECT_EQ(ding->channels(), 2);
  EXPECT_EQ(ding->frequency(), 22050);
  // 11025 frames at 22050 per second last half a second, whatever the number of channels.
  EXPECT_FLOAT_EQ(ding->length(), 0.5f);
  auto wind = bundle->LoadAsset<engine::AudioClipAsset>("Wind");
  ASSERT_NE(wind, nullptr);
  EXPECT_EQ(wind->info().encoding, engine::AudioEncoding::Ogg);
  // The length comes from the last page's granule: 88200 samples at 44100 per second are 2
  // seconds.
  EXPECT_FLOAT_EQ(wind->length(), 2.0f);

  auto tuning = bundle->LoadAsset<engine::DataAsset>("Tuning");
  ASSERT_NE(tuning, nullptr);
  ASSERT_NE(tuning->Get<Tuning>(), nullptr);
  EXPECT_EQ(tuning->Get<Tuning>()->Level, 4);
  // Not in the file, so the default from the struct remains.
  EXPECT_FLOAT_EQ(tuning->Get<Tuning>()->Gain, 0.5f);

  // The template's asset references resolve through the loaded bundle, to the cached assets.
  auto lamp = bundle->LoadAsset<engine::TemplateAsset>("Lamp");
  ASSERT_NE(lamp, nullptr);
  engine::GameObject* built = engine::Instantiate(lamp->get());
  // Comparing pointers, not contents, shows that the reference led to the cached sprite and not to
  // a second copy.
  EXPECT_EQ(built->GetComponent<Lamp>()->Icon.get(), bell.get());
  EXPECT_EQ(built->GetComponent<Lamp>()->Hum.get(), ding.get());

  vhtest::LogCapture log;
  EXPECT_EQ(bundle->LoadAsset<engine::SpriteAsset>("notes"), nullptr);
  EXPECT_TRUE(log.Contains("asset 'notes': is text, not sprite"));
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Missing"), nullptr);
  EXPECT_TRUE(log.Contains("asset 'Missing': not in the index"));
}

// Damage to the archive's structure must fail the load, while damage to one asset's data must fail
// that asset alone.
TEST_F(BundleTest, DamagedBundlesFailWithALoggedError) {
  const std::string good = ReadFile(SmallBundle("good"));
  struct Case {
    const char* name;
    std::string data;
  };
  // A zip archive keeps its directory at the end, so half a file and one without its last 10 bytes
  // both lack a complete one. Dropping the first byte instead shifts everything against the stored
  // offsets.
  const Case cases[] = {
      {"empty", ""},
      {"half", good.substr(0, good.size() / 2)},
      {"cut-tail", good.substr(0, good.size() - 10)},
      {"text", "this is not an archive"},
      {"one-byte-short-head", good.substr(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vhtest::LogCapture log;
    WriteFile(dir.path() / c.name, c.data);
    EXPECT_EQ(AssetBundle::LoadFromFile((dir.path() / c.name).string()), nullptr);
    // At least one error, as the exact number is left open for the different kinds of damage.
    EXPECT_GE(log.CountOfType(engine::LogType::Error), 1);
  }

  // A flipped byte inside an asset's data: the bundle opens, that asset fails its checksum.
  std::string flipped = good;
  // The 4000 noise bytes do not shrink and make up most of the file, so its middle lies inside
  // them. XOR with a nonzero value is sure to change the byte.
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
  WriteFile(dir.path() / "flipped", flipped);
  vhtest::LogCapture log;
  auto bundle = AssetBundle::LoadFromFile((dir.path() / "flipped").string());
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Noise"), nullptr);
  EXPECT_TRUE(log.Contains("is damaged"));
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Note")->text(), "hello");
}

// Writes two bundles whose obvious temporary names are taken, one by a folder that is not empty
// and one by a link to another file. Both writes must succeed, the link's target must keep its
// text, and the folder must survive.
TEST_F(BundleTest, AStaleTemporaryBesideTheTargetNeitherStopsNorRedirectsAWrite) {
  // A folder left where an older writer put its fixed temporary, and a link planted as one.
  fs::create_directories(dir.path() / "kept.tmp" / "inside");
  WriteFile(dir.path() / "victim", "untouched");
  fs::create_symlink(dir.path() / "victim", dir.path() / "linked.tmp");

  for (const char* name : {"kept", "linked"}) {
    SCOPED_TRACE(name);
    fs::path path = SmallBundle(name);
    auto bundle = AssetBundle::LoadFromFile(path.string());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Note")->text(), "hello");
  }
  EXPECT_EQ(ReadFile(dir.path() / "victim"), "untouched");
  EXPECT_TRUE(fs::is_directory(dir.path() / "kept.tmp" / "inside"));
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path().filename().string());
  // The full listing proves both that the obstacles are still there and that the writer removed
  // its own temporary files.
  EXPECT_EQ(names, (std::set<std::string>{"kept", "kept.tmp", "linked", "linked.tmp", "victim"})) << "no temporary left behind";
}

TEST_F(BundleTest, BadIndexEntriesAreLeftOutAndABadIndexFailsTheLoad) {
  // Builds the archive directly with libzip, so the index can hold entries that are wrong on
  // purpose.
  auto makeZip = [&](const std::string& name, const std::string& index) {
    fs::path path = dir.path() / name;
    int error = 0;
    zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // With a last argument of 0, zip_source_buffer neither copies nor frees the bytes. They must
    // stay alive until zip_close, which is what writes the archive.
    static const std::string a = "kept";
    // An empty index text means that the archive gets no index entry.
    if (!index.empty()) zip_file_add(archive, "index.json", zip_source_buffer(archive, index.data(), index.size(), 0), 0);
    zip_file_add(archive, "a.txt", zip_source_buffer(archive, a.data(), a.size(), 0), 0);
    zip_close(archive);
    return path.string();
  };
  vhtest::LogCapture log;
  // Seven entries, of which one survives. Up and Abs point outside the archive, Gone names an
  // absent file, Movie has an unknown type and Bare is not an object. Ok and OK are the same name
  // when case is ignored, so the earlier one is kept.
  auto bundle = AssetBundle::LoadFromFile(makeZip("entries", R"({
      "Up": {"type": "text", "file": "../a.txt"}, "Abs": {"type": "text", "file": "/a.txt"},
      "Gone": {"type": "text", "file": "nothere.txt"}, "Movie": {"type": "movie", "file": "a.txt"},
      "Bare": 3, "Ok": {"type": "text", "file": "a.txt"}, "OK": {"type": "text", "file": "a.txt"}})"));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"Ok"});
  EXPECT_TRUE(log.Contains("asset 'Up': the file '../a.txt' points outside the archive"));
  EXPECT_TRUE(log.Contains("asset 'Abs': the file '/a.txt' points outside the archive"));
  EXPECT_TRUE(log.Contains("asset 'Gone': the file 'nothere.txt' is missing from the archive"));
  EXPECT_TRUE(log.Contains("asset 'Movie': unknown type 'movie'"));
  EXPECT_TRUE(log.Contains("asset 'Bare': the index entry needs"));
  EXPECT_TRUE(log.Contains("asset 'OK': a second asset of the same name"));
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("ok")->text(), "kept");

  EXPECT_EQ(AssetBundle::LoadFromFile(makeZip("noindex", "")), nullptr);
  EXPECT_TRUE(log.Contains("AssetBundle 'noindex' has no readable index"));
  EXPECT_EQ(AssetBundle::LoadFromFile(makeZip("badindex", "[1, 2")), nullptr);
  EXPECT_TRUE(log.Contains("AssetBundle 'badindex': the index is not a JSON object"));
  EXPECT_EQ(AssetBundle::LoadFromFile((dir.path() / "absent").string()), nullptr);
  EXPECT_TRUE(log.Contains("AssetBundle file cannot be read"));
}

// Checks the names a bundle may have: letters, digits, underscore, hyphen and single dots pass,
// while path parts, separators, spaces and non-ASCII letters do not.
TEST(BundleNameTest, OnlyPlainNamesAreSafe) {
  const std::pair<const char*, bool> cases[] = {
      {"ui_home", true},  {"scenes_Forest-2", true}, {"tables.v2", true}, {"", false},      {".", false},
      {"..", false},      {"a..b", false},           {"ui/home", false},  {"ui\\home", false}, {"/etc", false},
      {"C:x", false},     {"sp ace", false},         {"é", false},
  };
  for (const auto& [name, safe] : cases) {
    SCOPED_TRACE(name);
    vhtest::LogCapture log;
    EXPECT_EQ(engine::IsSafeBundleName(name), safe);
    // A refusal must be logged and an accepted name must not be, so one comparison covers both.
    EXPECT_EQ(log.Contains("Refused bundle name"), !safe);
  }
  EXPECT_EQ(engine::BundleFileName("ui_Home"), "ui_home");
}

TEST_F(BundleTest, AsyncLoadReportsProgressOncePerFrameAndWakesItsTask) {
  fs::path path = SmallBundle("slices");
  std::size_t size = fs::file_size(path);
  // Slices of a quarter plus one byte need exactly four steps. For example, 4402 bytes give slices
  // of 1101; three cover 3303 and the fourth reaches the end.
  auto request = AssetBundle::LoadFromFileAsync(path.string(), size / 4 + 1);
  EXPECT_FALSE(request->isDone());
  EXPECT_FLOAT_EQ(request->progress(), 0.0f);

  struct Host : engine::Component {};
  auto* host = engine::GameObject::Create("Loader")->AddComponent<Host>();
  int wokeAtFrame = -1;
  // The lambda captures nothing; its arguments live in the coroutine's own frame, where the shared
  // pointer keeps the request alive. The frame number is passed by reference, so that variable has
  // to outlive the task.
  auto wait = [](std::shared_ptr<engine::AssetBundleCreateRequest> r, int& woke) -> engine::Task {
    co_await r;
    woke = engine::Time::frameCount();
  };
  engine::StartCoroutine(host, wait(request, wokeAtFrame));

  std::vector<float> progress;
  // The bound of ten steps turns a load that never finishes into a failed assertion instead of a
  // hang.
  while (!request->isDone() && progress.size() < 10) {
    game.Step();
    progress.push_back(request->progress());
  }
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(progress.size(), 4u);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  ASSERT_NE(request->assetBundle(), nullptr);
  EXPECT_EQ(request->assetBundle()->LoadAsset<engine::TextAsset>("Note")->text(), "hello");
  // No step has run since the load finished, so equal numbers mean the task woke in that very
  // frame.
  EXPECT_EQ(wokeAtFrame, engine::Time::frameCount());

  // One asset asynchronously: done on the next frame.
  auto assetRequest = request->assetBundle()->LoadAssetAsync("Note", AssetType::Text);
  EXPECT_FALSE(assetRequest->isDone());
  game.Step();
  ASSERT_TRUE(assetRequest->isDone());
  EXPECT_EQ(assetRequest->Get<engine::TextAsset>()->text(), "hello");

  vhtest::LogCapture log;
  // A failed load still completes, with a null bundle, so a task waiting for it would not wait
  // forever.
  auto missing = AssetBundle::LoadFromFileAsync((dir.path() / "absent").string());
  game.Step();
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->assetBundle(), nullptr);
  EXPECT_TRUE(log.Contains("AssetBundle file cannot be read"));
}

TEST_F(BundleTest, UnloadDropsTheCacheButNotAssetsHandedOut) {
  fs::path path = SmallBundle("cached");
  auto bundle = AssetBundle::LoadFromFile(path.string());
  ASSERT_NE(bundle, nullptr);
  vhtest::LogCapture log;
  // A second load of an open bundle is refused with null and does not hand back the first one.
  EXPECT_EQ(AssetBundle::LoadFromFile(path.string()), nullptr);
  EXPECT_TRUE(log.Contains("AssetBundle 'cached' is loaded already"));

  auto note = bundle->LoadAsset<engine::TextAsset>("Note");
  // Asking twice gives the same object, which is the cache that Unload drops.
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Note"), note);
  EXPECT_EQ(AssetBundle::FindLoaded("CACHED"), bundle);
  bundle->Unload();
  // The shared pointer in note keeps the text alive although its bundle is gone.
  EXPECT_EQ(note->text(), "hello");
  EXPECT_FALSE(bundle->loaded());
  EXPECT_TRUE(bundle->GetAllAssetNames().empty());
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Note"), nullptr);
  EXPECT_TRUE(log.Contains("the bundle is unloaded"));
  EXPECT_EQ(AssetBundle::FindLoaded("cached"), nullptr);

  auto again = AssetBundle::LoadFromFile(path.string());
  ASSERT_NE(again, nullptr);
  // Unloading frees the name for a new load. The old note is still held, so its address cannot be
  // reused and a different pointer really means a new object.
  EXPECT_NE(again->LoadAsset<engine::TextAsset>("Note"), note);
}

TEST_F(BundleTest, ReadTextFillsOneBufferWithEachEntryWhole) {
  engine::BundleWriter writer;
  std::string rows;
  // About 25,890 bytes, far longer than the other entries, so leftovers in the reused buffer would
  // be plain to see.
  for (int i = 0; i < 3000; ++i) rows += "row " + std::to_string(i) + ";";
  writer.Add("Rows", AssetType::Text, rows);
  writer.Add("Note", AssetType::Text, "hello");
  const std::string noise = Noise(777, 2000);
  writer.Add("Noise", AssetType::Bytes, noise);
  writer.Add("Icon", AssetType::Sprite, Png(4, 4));
  const fs::path path = dir.path() / "texts";
  ASSERT_TRUE(writer.Write(path.string()));
  auto bundle = AssetBundle::LoadFromFile(path.string());
  ASSERT_NE(bundle, nullptr);

  // Longest first, so a shorter read that kept the tail of the one before would show.
  struct Case {
    const char* name;
    std::string expected;
  };
  // NOISE shows that raw bytes can be read this way too, and that case is ignored here as well.
  const Case cases[] = {{"Rows", rows}, {"Note", "hello"}, {"NOISE", noise}, {"note", "hello"}};
  std::string buffer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(bundle->ReadText(c.name, buffer));
    EXPECT_EQ(buffer, c.expected);
  }
  EXPECT_EQ(buffer.size(), 5u);
  // Reading into the buffer must not disturb the normal load of the same asset.
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Rows")->text(), rows);

  struct Refusal {
    const char* name;
    const char* logged;
  };
  // A wrong type and an unknown name are both refused with false and a message of their own.
  const Refusal refusals[] = {{"Icon", "'Icon': is sprite, not text"}, {"Ghost", "'Ghost': not in the index"}};
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    vhtest::LogCapture log;
    EXPECT_FALSE(bundle->ReadText(r.name, buffer));
    EXPECT_TRUE(log.Contains(r.logged));
  }
  bundle->Unload();
  vhtest::LogCapture log;
  EXPECT_FALSE(bundle->ReadText("Note", buffer));
  EXPECT_TRUE(log.Contains("the bundle is unloaded"));
}

}  // namespace
