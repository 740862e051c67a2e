// Texts nested 50,000 levels deep through every reader of JSON and XML: each refuses them (or,
// for XML, walks them without recursion) with a clear error and without exhausting the stack.
#include <gtest/gtest.h>
#include <zip.h>

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/data/JsonMapper.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlReader.h"
#include "platform/reflect/Template.h"
#include "tests/platform/assets/BundleFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

// Far beyond the 1024 levels named in the expected errors, and deep enough to threaten the stack
// of a reader that calls itself once per level.
constexpr int kDeep = 50000;

std::string Repeat(const std::string& part, int times) {
  std::string out;
  out.reserve(part.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

std::string DeepArray() { return Repeat("[", kDeep) + Repeat("]", kDeep); }

// Objects that each hold the next as their only child.
std::string DeepChildren(int levels) {
  return Repeat(R"({"name": "N", "children": [)", levels) + "{}" + Repeat("]}", levels);
}

// Two members send deep text down different paths: extra accepts any JSON, while lists expects
// arrays of integers and meets arrays inside them.
struct SaveRecord {
  std::int32_t gold = 0;
  engine::JsonData extra;
  std::map<std::string, std::vector<std::int32_t>> lists;
  static constexpr auto JsonMembers() {
    return std::tuple{engine::JsonField("gold", &SaveRecord::gold), engine::JsonField("extra", &SaveRecord::extra),
                      engine::JsonField("lists", &SaveRecord::lists)};
  }
};

// Returns the archive as bytes. The file is read after zip_close has written it and before the
// scratch folder is deleted on return. The map must hold its data until then, since libzip is
// given the buffers without a copy.
std::string Zip(const std::map<std::string, std::string>& files) {
  bundletest::ScratchDir dir;
  const std::string path = (dir.path() / "deep.bundle").string();
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [name, data] : files)
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, data.data(), data.size(), 0), 0);
  zip_close(archive);
  return bundletest::ReadFile(path);
}

// Wraps the content as the one asset of a bundle in memory and tries to load it. Null can mean a
// failed bundle as well as a failed asset, so callers also check the logged error. The bundle is
// unloaded, but a loaded asset stays with the caller.
std::shared_ptr<engine::Asset> LoadOnly(const std::string& type, const std::string& content) {
  auto bundle = engine::AssetBundle::LoadFromMemory(
      "deep_" + type, Zip({{"index.json", R"({"Deep": {"type": ")" + type + R"(", "file": "deep.json"}})"},
                           {"deep.json", content}}));
  if (!bundle) return nullptr;
  // Takes the type from the index entry, so one helper serves templates and data assets; front()
  // relies on that entry having been accepted.
  auto asset = bundle->LoadAsset("Deep", bundle->entries().front().type);
  bundle->Unload();
  return asset;
}

// The check is stored as a function so that it runs inside the loop, after that case's log capture
// has been set up.
struct DeepCase {
  std::string name;
  std::function<bool()> refused;  // true when the reader turned the text down
  std::string errorLine;          // part of the logged error; empty where nothing is logged
};

TEST(DeepNestingTest, EveryReaderRefusesOrWalksDeepTextsWithoutRecursion) {
  vhtest::TestGame game;
  const DeepCase cases[] = {
      {"JSON tree", [] { return !engine::JsonData::Parse(DeepArray()).Ok(); }, ""},
      {"record mapper, free member",
       [] { return !engine::JsonMapper::ToObject<SaveRecord>(R"({"extra": )" + DeepArray() + "}").Ok(); }, ""},
      {"record mapper, list member",
       [] { return !engine::JsonMapper::ToObject<SaveRecord>(R"({"lists": {"a": )" + DeepArray() + "}}").Ok(); }, ""},
      {"template, nested children", [] { return engine::Template::Parse("Deep", DeepChildren(kDeep)) == nullptr; },
       "Template 'Deep': nested deeper than 1024 levels; not loaded"},
      {"template, nested field value",
       [] {
         return engine::Template::Parse("Deep", R"({"components": [{"type": "None", "fields": {"A": )" + DeepArray() +
                                                    "}}]}") == nullptr;
       },
       "Template 'Deep': nested deeper than 1024 levels; not loaded"},
      {"template from a tree",
       [] {
         nlohmann::ordered_json root = nlohmann::ordered_json::object();
         nlohmann::ordered_json* at = &root;
         // Assigning a one-element list creates an array, and [0] is the new object inside it,
         // where the next round continues. Building the tree in a loop keeps the test itself from
         // recursing.
         for (int i = 0; i < kDeep; ++i) at = &((*at)["children"] = {nlohmann::ordered_json::object()})[0];
         return engine::Template::FromJson("Tree", root) == nullptr;
       },
       "Template 'Tree': nested deeper than 1024 levels; not loaded"},
      {"bundle index",
       [] {
         return engine::AssetBundle::LoadFromMemory("deep_index", Zip({{"index.json", R"({"a": )" + DeepArray() + "}"}})) ==
                nullptr;
       },
       "AssetBundle 'deep_index': the index nests deeper than 1024 levels"},
      {"bundle template asset", [] { return LoadOnly("template", DeepChildren(kDeep)) == nullptr; },
       "Template 'Deep': nested deeper than 1024 levels; not loaded"},
      {"bundle data asset",
       [] { return LoadOnly("data", R"({"type": "Tuning", "fields": {"Level": )" + DeepArray() + "}}") == nullptr; },
       "AssetBundle 'deep_data', asset 'Deep': nested deeper than 1024 levels"},
  };
  for (const DeepCase& c : cases) {
    vhtest::LogCapture log;
    EXPECT_TRUE(c.refused()) << c.name;
    if (!c.errorLine.empty()) {
      // Exactly once: the error must not be repeated for each level on the way out.
      EXPECT_EQ(log.Count(c.errorLine), 1) << c.name;
    }
  }
}

// 300 levels nest 601 deep in the JSON, below the 1024 limit, so the text is accepted. A second
// limit then applies to objects.
TEST(DeepNestingTest, TemplatesWithinTheLimitStillLoadUpToTheObjectDepth) {
  vhtest::LogCapture log;
  auto loaded = engine::Template::Parse("Tall", DeepChildren(300));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(log.Count("objects nested too deep; children left out"), 1);
  // The root and 256 levels below it remain; of the 301 objects in the text, the innermost 44 are
  // left out.
  EXPECT_EQ(loaded->objectCount(), 257u);
}

TEST(DeepNestingTest, DeepXmlIsParsedPrintedAndSearchedWithoutRecursion) {
  const std::string text = Repeat("<a>", kDeep) + "x" + Repeat("</a>", kDeep);
  engine::XmlDocument document = engine::XmlDocument::Parse(text);
  ASSERT_TRUE(document.Ok()) << document.Error();
  EXPECT_EQ(document.Root().InnerText(), "x");
  EXPECT_EQ(document.Root().SelectNodes("//a").size(), static_cast<std::size_t>(kDeep));
  // Printing and parsing again must give back the same text, which exercises the printer at full
  // depth.
  EXPECT_EQ(engine::XmlDocument::Parse(document.ToString()).Root().OuterXml(), text);
  engine::XmlReader reader(text);
  int nodes = 0;
  while (reader.Read()) ++nodes;
  // 50,000 opening tags, one text and 50,000 closing tags make 100,001 nodes.
  EXPECT_EQ(nodes, 2 * kDeep + 1);
}

}  // namespace
