/*
 * Checks how the mapper turns C++ records into JSON text and back, using records that list their
 * members in a static JsonMembers tuple. The large Record type gathers the member kinds under
 * test, and the small ones nest inside its maps. Tests write a record and compare exact text, read
 * text into a record and compare fields, or send one input down two routes, direct text against
 * tree, and expect equal results. Failed reads are checked through the error string, which begins
 * with the path to the bad member. One test replaces the process-wide log handler and must put the
 * old one back.
 */
#include "platform/data/JsonMapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <unordered_map>

#include "platform/log/Debug.h"

namespace {

using engine::JsonData;
using engine::JsonField;
using engine::JsonMapper;
using engine::JsonProperty;
using engine::JsonSkip;

struct Mark {
  std::uint32_t uintVal1 = 0;
  std::uint32_t uintVal2 = 0;
  // Pairs a JSON name with a pointer to member, so the mapper needs no instance to know the
  // layout. Fields are written in tuple order: Mark{1, 2} becomes {"uintVal1":1,"uintVal2":2}.
  static constexpr auto JsonMembers() {
    return std::tuple{JsonField("uintVal1", &Mark::uintVal1), JsonField("uintVal2", &Mark::uintVal2)};
  }
  // Block's defaulted comparison compares its map, which in turn needs equality on the mapped
  // Mark.
  bool operator==(const Mark&) const = default;
};

struct Block {
  std::map<std::string, Mark> markMap;
  static constexpr auto JsonMembers() { return std::tuple{JsonField("markMap", &Block::markMap)}; }
  bool operator==(const Block&) const = default;
};

// Has no JsonMembers of its own. Record lists the inherited field as &Record::baseValue, whose
// type is still a pointer to a member of Base, so the mapper has to accept base-class pointers for
// a derived record.
struct Base {
  std::int32_t baseValue = 0;
};

struct Record : Base {
  std::string appVersion;
  std::optional<std::string> icon;
  std::uint32_t gold = 0;
  float stamina = 0;
  // Starts at a value other than zero, so a test can tell a member left alone by the reader from
  // one that was reset to zero.
  std::int32_t lastNormalSceneId = -1;
  std::int64_t lastLoginTime = 0;
  std::uint64_t bigCount = 0;
  double ratio = 0;
  bool lastSceneOpen = false;
  // JSON member names are strings, so the key 10001 is written as "10001" and parsed back on
  // reading. A name that does not fit std::uint32_t fails the read.
  std::map<std::uint32_t, std::int32_t> itemMap;
  std::map<std::string, Block> homeBlockMap;
  std::map<std::string, Block> noDiskMap;
  std::vector<std::int32_t> list;
  std::list<std::string> names;
  // Holds JSON of any shape; an untouched one is written as null.
  JsonData extra;

  // The cast drops the fraction, so a stamina of 4.75 gives 4. The value is derived, which is why
  // it has no setter.
  std::int32_t StaminaByInt() const { return static_cast<std::int32_t>(stamina); }
  std::string Label() const { return mLabel; }
  void SetLabel(std::string label) { mLabel = std::move(label); }

  // Listed with a field first: the mapper still writes the properties before the fields.
  static constexpr auto JsonMembers() {
    // A JsonProperty with only a getter is written, but its value in a text is discarded on
    // reading; with a setter it goes both ways. JsonSkip leaves a field out of both directions.
    // The names here are the JSON format: changing one changes the expected texts below.
    return std::tuple{JsonField("appVersion", &Record::appVersion),
                      JsonProperty("StaminaByInt", &Record::StaminaByInt),
                      JsonProperty("Label", &Record::Label, &Record::SetLabel),
                      JsonField("icon", &Record::icon),
                      JsonField("gold", &Record::gold),
                      JsonField("stamina", &Record::stamina),
                      JsonField("lastNormalSceneId", &Record::lastNormalSceneId),
                      JsonField("lastLoginTime", &Record::lastLoginTime),
                      JsonField("bigCount", &Record::bigCount),
                      JsonField("ratio", &Record::ratio),
                      JsonField("lastSceneOpen", &Record::lastSceneOpen, JsonSkip),
                      JsonField("itemMap", &Record::itemMap),
                      JsonField("homeBlockMap", &Record::homeBlockMap),
                      JsonField("noDiskMap", &Record::noDiskMap, JsonSkip),
                      JsonField("list", &Record::list),
                      JsonField("names", &Record::names),
                      JsonField("extra", &Record::extra),
                      JsonField("baseValue", &Record::baseValue)};
  }

 private:
  // Private, so the mapper can reach it only through the Label and SetLabel pair.
  std::string mLabel;
};

// Members not set here pin the text of default values: an empty optional is null, a zero double is
// 0.0, and empty containers are {} or [].
TEST(JsonMapperTest, WritesPropertiesThenFieldsCompactAndWithoutSkipped) {
  Record record;
  record.stamina = 4.75f;
  record.SetLabel("L");
  record.itemMap[10001] = 3;
  // Both skipped members get values other than their defaults, so their absence from the text can
  // only come from JsonSkip.
  record.lastSceneOpen = true;
  record.noDiskMap["x"] = Block();
  EXPECT_EQ(JsonMapper::ToJson(record),
            R"({"StaminaByInt":4,"Label":"L","appVersion":"","icon":null,"gold":0,"stamina":4.75,)"
            R"("lastNormalSceneId":-1,"lastLoginTime":0,"bigCount":0,"ratio":0.0,"itemMap":{"10001":3},)"
            R"("homeBlockMap":{},"list":[],"names":[],"extra":null,"baseValue":0})");
}

TEST(JsonMapperTest, RoundTripsEveryKindOfMember) {
  Record record;
  record.appVersion = "1.2.3";
  // JSON text held in a string must be escaped on writing and come back as the same string, not as
  // a nested object.
  record.icon = "{\"Head\":1}";
  record.gold = 4294967295u;
  record.stamina = 0.1f;
  record.lastNormalSceneId = 17;
  record.lastLoginTime = 1700000000123;
  record.bigCount = 1ull << 62;
  record.ratio = -2.5e-8;
  // The key 4000000000 is above the signed 32-bit maximum, so it survives only if names are parsed
  // as unsigned.
  record.itemMap = {{10001, 3}, {4000000000u, -7}};
  record.homeBlockMap["tree"].markMap["m1"] = Mark{1, 2};
  record.list = {3, -1, 2};
  record.names = {"a", "\xE4\xB8\xAD"};
  // Indexing the null value makes it an object, and Add makes the new member an array, giving
  // {"k":[1]}.
  record.extra["k"].Add(1);
  record.baseValue = 9;
  record.SetLabel("label");

  std::string text = JsonMapper::ToJson(record);
  // Widened to double first, 0.1f would print as 0.10000000149011612.
  EXPECT_NE(text.find(R"("stamina":0.1,)"), std::string::npos) << "a float is written by its own shortest text";
  auto back = JsonMapper::ToObject<Record>(text);
  // Stops the test here on failure, because the next line dereferences the value.
  ASSERT_TRUE(back.Ok()) << back.error;
  const Record& r = *back.value;
  EXPECT_EQ(r.appVersion, record.appVersion);
  EXPECT_EQ(r.icon, record.icon);
  EXPECT_EQ(r.gold, record.gold);
  // Exact comparison is intended: the shortest text of a float reads back as the same float.
  EXPECT_EQ(r.stamina, record.stamina);
  EXPECT_EQ(r.lastNormalSceneId, 17);
  EXPECT_EQ(r.lastLoginTime, record.lastLoginTime);
  EXPECT_EQ(r.bigCount, record.bigCount);
  EXPECT_EQ(r.ratio, record.ratio);
  EXPECT_EQ(r.itemMap, record.itemMap);
  EXPECT_EQ(r.homeBlockMap, record.homeBlockMap);
  EXPECT_EQ(r.list, record.list);
  EXPECT_EQ(r.names, record.names);
  EXPECT_EQ(r.extra.ToJson(), R"({"k":[1]})");
  EXPECT_EQ(r.baseValue, 9);
  EXPECT_EQ(r.Label(), "label");
  // Writing the result again must give identical text, which also covers the order of members and
  // map keys.
  EXPECT_EQ(JsonMapper::ToJson(r), text);
}

TEST(JsonMapperTest, ReadIgnoresUnknownAndSkippedMembersAndKeepsConstructorValues) {
  // StaminaByInt is 99 in the text, yet the getter later gives 2, computed from the stamina of
  // 2.5. The unknown member holds nested values to show that a whole subtree is passed over.
  auto read = JsonMapper::ToObject<Record>(
      R"({"StaminaByInt":99,"unknown":[1,{"deep":true}],"lastSceneOpen":true,"noDiskMap":{"x":{}},"gold":5,"stamina":2.5})");
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.value->gold, 5u);
  EXPECT_EQ(read.value->StaminaByInt(), 2) << "a property without a setter is read and discarded";
  EXPECT_FALSE(read.value->lastSceneOpen);
  EXPECT_TRUE(read.value->noDiskMap.empty());
  // The member is not in the text, so the initialiser's -1 stays.
  EXPECT_EQ(read.value->lastNormalSceneId, -1);
  EXPECT_EQ(read.value->icon, std::nullopt);
}

TEST(JsonMapperTest, NullReadsAsNoValue) {
  auto read = JsonMapper::ToObject<Record>(
      R"({"appVersion":null,"icon":null,"itemMap":null,"homeBlockMap":{"b":null},"list":null,"extra":null})");
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.value->appVersion, "");
  EXPECT_EQ(read.value->icon, std::nullopt);
  EXPECT_TRUE(read.value->itemMap.empty());
  // A null map value still creates its entry, holding a default Block; at() would throw if the key
  // had been dropped.
  EXPECT_EQ(read.value->homeBlockMap.at("b"), Block());
  EXPECT_TRUE(read.value->extra.IsNull());
}

TEST(JsonMapperTest, IntegersAre64BitAndNarrowFieldsTakeTheLowBits) {
  // 4294967297 is 2^32 + 1, so its low 32 bits give 1. 4294967295 has 32 one bits, which read as
  // -1 in a signed field. A -1 stored in the unsigned 64-bit field becomes its maximum.
  auto read = JsonMapper::ToObject<Record>(
      R"({"gold":4294967297,"lastNormalSceneId":4294967295,"lastLoginTime":-9223372036854775808,"bigCount":-1,"stamina":3})");
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.value->gold, 1u);
  EXPECT_EQ(read.value->lastNormalSceneId, -1);
  EXPECT_EQ(read.value->lastLoginTime, INT64_MIN);
  EXPECT_EQ(read.value->bigCount, UINT64_MAX);
  EXPECT_EQ(read.value->stamina, 3.0f) << "an integer is a number too";
}

class ErrorLines final : public engine::ILogHandler {
 public:
  // Keeps error messages only. Building a std::string copies the text, so the stored line does not
  // depend on how long the caller's view stays valid.
  void LogFormat(engine::LogType type, std::string_view message) override {
    if (type == engine::LogType::Error) lines.emplace_back(message);
  }
  std::vector<std::string> lines;
};

// JSON has no form for them: written as null they would fail the record's next load.
// Two members of one name: the later value takes the first one's place, as setting a member does.
struct Renamed {
  std::int32_t oldCount = 1;
  std::int32_t newCount = 2;
  std::int32_t Count() const { return 3; }
  static constexpr auto JsonMembers() {
    // Properties go first, so "count" takes its place with 3; oldCount then replaces it with 1 and
    // newCount with 2. The result is {"count":2,"other":1}.
    return std::tuple{JsonField("count", &Renamed::oldCount), JsonProperty("count", &Renamed::Count),
                      JsonField("count", &Renamed::newCount), JsonField("other", &Renamed::oldCount)};
  }
};

TEST(JsonMapperTest, ARepeatedMemberNameIsWrittenOnceInItsFirstPlace) {
  EXPECT_EQ(JsonMapper::ToJson(Renamed()), R"({"count":2,"other":1})");
  EXPECT_EQ(JsonMapper::ToJsonData(Renamed()).ToJson(), R"({"count":2,"other":1})");
}

// Text written directly and text made through a JsonData tree come from separate calls that must
// agree byte for byte. The strings hold quotes, a newline, a DEL character and a byte that is not
// valid UTF-8, where escaping could differ. Only agreement is checked here, not the exact form.
TEST(JsonMapperTest, TheDirectTextIsTheTreesText) {
  Record record;
  record.appVersion = "a\"b\n\xC3\xA9";
  record.icon = "{\"Head\":1}";
  record.stamina = 0.1f;
  record.ratio = 1e300;
  record.bigCount = ~0ull;
  record.itemMap = {{10001, 3}, {4000000000u, -7}};
  record.homeBlockMap["tree\x7F"].markMap["m1"] = Mark{1, 2};
  record.list = {3, -1, 2};
  record.names = {"a", "\xFF"};
  record.extra["k"].Add(1.5);
  EXPECT_EQ(JsonMapper::ToJson(record), JsonMapper::ToJsonData(record).ToJson());
  // Repeats the comparison with the record nested in a map, so a container is the root.
  EXPECT_EQ(JsonMapper::ToJson(std::map<std::string, Record>{{"r", record}}),
            JsonMapper::ToJsonData(std::map<std::string, Record>{{"r", record}}).ToJson());
}

TEST(JsonMapperTest, NumbersThatAreNotFiniteAreWrittenAsZeroWithAnErrorLine) {
  auto errors = std::make_shared<ErrorLines>();
  // The handler is shared by the whole process. It is restored straight after writing and before
  // the checks, so a failed ASSERT cannot leave this test's handler in place.
  const auto previous = engine::Debug::GetLogHandler();
  engine::Debug::SetLogHandler(errors);
  Record record;
  record.stamina = std::numeric_limits<float>::quiet_NaN();
  record.ratio = -std::numeric_limits<double>::infinity();
  JsonData tree = JsonData::NewObject();
  // An array element has no name, so the error line carries the name of the member that holds the
  // array, speeds.
  tree["speeds"].Add(std::numeric_limits<double>::infinity());
  record.extra = tree;
  const std::string text = JsonMapper::ToJson(record);
  engine::Debug::SetLogHandler(previous);

  EXPECT_NE(text.find(R"("stamina":0,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("ratio":0,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("extra":{"speeds":[0]})"), std::string::npos) << text;
  // The whole list is compared: one line for each bad number, in the order the members are
  // written.
  EXPECT_EQ(errors->lines, (std::vector<std::string>{"JSON number nan of member 'stamina' is not finite; written as 0",
                                                     "JSON number -inf of member 'ratio' is not finite; written as 0",
                                                     "JSON number inf of member 'speeds' is not finite; written as 0"}));
  // Shows why zero is written: the text still loads as a record.
  auto read = JsonMapper::ToObject<Record>(text);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.value->stamina, 0.0f);
}

TEST(JsonMapperTest, WrongTypeIsAnErrorNamingThePath) {
  struct Case {
    const char* json;
    const char* path;
  };
  // Paths join member names with dots and put array positions in brackets, as in list[1]; an error
  // at the root has no path. The key 4294967296 is 2^32, one past the largest std::uint32_t, and
  // -1 lies below the range.
  const Case cases[] = {
      {R"({"gold":"5"})", "gold: expected an integer, found string"},
      {R"({"gold":1.5})", "gold: expected an integer, found number"},
      {R"({"signData":0,"gold":[1]})", "gold: expected an integer, found array"},
      {R"({"stamina":"x"})", "stamina: expected a number"},
      {R"({"appVersion":3})", "appVersion: expected a string"},
      {R"({"icon":false})", "icon: expected a string"},
      {R"({"Label":1})", "Label: expected a string"},
      {R"({"itemMap":[]})", "itemMap: expected an object"},
      {R"({"itemMap":{"abc":1}})", "itemMap.abc: member name is not a number"},
      {R"({"itemMap":{"4294967296":1}})", "itemMap.4294967296: member name is not a number"},
      {R"({"itemMap":{"-1":1}})", "itemMap.-1: member name is not a number"},
      {R"({"list":[1,"x"]})", "list[1]: expected an integer"},
      {R"({"homeBlockMap":{"tree":{"markMap":{"m":{"uintVal2":true}}}}})",
       "homeBlockMap.tree.markMap.m.uintVal2: expected an integer, found boolean"},
      {R"([])", "expected an object, found array"},
  };
  for (const Case& c : cases) {
    auto read = JsonMapper::ToObject<Record>(c.json);
    EXPECT_FALSE(read.Ok()) << c.json;
    // rfind with position 0 tests for a prefix, so a case may leave out the end of the message.
    EXPECT_EQ(read.error.rfind(c.path, 0), 0u) << c.json << " gave " << read.error;
  }
  // Text cut off in the middle must fail as well; its message is not pinned.
  EXPECT_FALSE(JsonMapper::ToObject<Record>("{\"gold\":").Ok());
}

// ToObject maps through a view of the text; mapping the tree read from the same text must give
// the same record or the same error.
TEST(JsonMapperTest, TheViewAndTheTreeMapTheSameRecord) {
  // Mixes texts that map with texts that parse but cannot be mapped, and includes repeated keys
  // both at the top and inside extra.
  const char* const texts[] = {
      R"({"appVersion":"1.2","Label":"x","icon":null,"gold":7,"stamina":2.5,"itemMap":{"3":4,"5":6},)"
      R"("homeBlockMap":{"a":{"markMap":{"m":{"uintVal1":1,"uintVal2":2}}}},"list":[1,2],"names":["p","q"],)"
      R"("extra":{"k":[1,{"z":null}],"k":true},"baseValue":-3})",
      R"({"gold":1,"gold":2,"list":[9],"list":[8,7]})",
      R"({"bigCount":18446744073709551615,"ratio":1e300})",
      R"({"stamina":1e300})",
      R"({"homeBlockMap":{"t":{"markMap":{"m":{"uintVal2":true}}}}})",
      R"({"itemMap":{"x":1}})",
      R"({"unknown":{"deep":[[[]]]},"gold":3})",
      R"("text")",
  };
  for (const char* text : texts) {
    auto viewed = JsonMapper::ToObject<Record>(text);
    auto tree = JsonData::Parse(text);
    // Every text must be valid JSON, so a failure in either route below comes from mapping and not
    // from parsing.
    ASSERT_TRUE(tree.Ok()) << text;
    auto mapped = JsonMapper::FromJsonData<Record>(*tree.value);
    ASSERT_EQ(viewed.Ok(), mapped.Ok()) << text;
    EXPECT_EQ(viewed.error, mapped.error) << text;
    if (viewed.Ok()) {
      EXPECT_EQ(JsonMapper::ToJson(*viewed.value), JsonMapper::ToJson(*mapped.value)) << text;
    }
  }
  // 1e300 fits a double but not a float, whose maximum is about 3.4e38; the read fails instead of
  // storing infinity.
  EXPECT_EQ(JsonMapper::ToObject<Record>(R"({"stamina":1e300})").error, "stamina: number out of range: 1e+300");
}

// The root need not be a record: maps, sequences, numbers and strings go through the same entry
// points.
TEST(JsonMapperTest, MapsSequencesAndPlainValuesAtTheTop) {
  auto map = JsonMapper::ToObject<std::unordered_map<std::string, Mark>>(R"({"a":{"uintVal1":1},"b":{}})");
  ASSERT_TRUE(map.Ok()) << map.error;
  EXPECT_EQ(map.value->at("a").uintVal1, 1u);
  EXPECT_EQ(JsonMapper::ToJson(std::vector<Mark>{Mark{1, 2}}), R"([{"uintVal1":1,"uintVal2":2}])");
  EXPECT_EQ(JsonMapper::ToObject<std::int32_t>("7").value, 7);
  EXPECT_EQ(JsonMapper::ToJson(std::string("x")), "\"x\"");

  JsonData tree = JsonMapper::ToJsonData(Mark{3, 4});
  EXPECT_EQ(JsonMapper::FromJsonData<Mark>(tree).value, (Mark{3, 4}));
}

}  // namespace
