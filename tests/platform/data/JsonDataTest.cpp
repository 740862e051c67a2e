/*
 * Checks a JSON tree that keeps member order, stores whole numbers as signed 64-bit values, and
 * holds on to the text it last wrote. ToJson returns a reference to that held text, and a node
 * without one counts as dirty. The first tests cover parsing, typed reads, writing and copying.
 * The fixture tests then write the text first, change or read the tree, and ask which nodes lost
 * theirs: a change must reach the node and its ancestors but not its siblings.
 */
#include "platform/data/JsonData.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::JsonData;

JsonData ParseOrFail(std::string_view text) {
  auto parsed = JsonData::Parse(text);
  EXPECT_TRUE(parsed.Ok()) << parsed.error;
  // A failed parse is recorded as a test failure, but the test goes on with an empty value.
  return parsed.Ok() ? std::move(*parsed.value) : JsonData();
}

TEST(JsonDataTest, MembersKeepInsertionOrderAndReplaceInPlace) {
  JsonData data;
  data["b"] = 1;
  data["a"] = "x";
  data["c"] = true;
  data["a"] = 5;
  EXPECT_EQ(data.ToJson(), R"({"b":1,"a":5,"c":true})");
  EXPECT_TRUE(data.Remove("b"));
  EXPECT_FALSE(data.Remove("b"));
  // A removed key loses its place, so setting it again puts it last. The order is then a, c, b,
  // and index 1 is "c".
  data.Set("b", JsonData::NewArray());
  EXPECT_EQ(data.ToJson(), R"({"a":5,"c":true,"b":[]})");
  EXPECT_EQ(data.KeyAt(1), "c");

  JsonData parsed = ParseOrFail(R"({"z":1,"y":{"q":2,"p":3},"x":[3,2,1],"z":4})");
  EXPECT_EQ(parsed.ToJson(), R"({"z":4,"y":{"q":2,"p":3},"x":[3,2,1]})") << "a repeated key replaces in place";
}

TEST(JsonDataTest, IntegersAreSigned64Bit) {
  // The first number is 2^53 + 1, which a double cannot hold, so it shows that integers do not
  // pass through one. 4294967297 is 2^32 + 1, whose low half is 1; 2147483648 is 2^31, which
  // becomes the smallest 32-bit integer.
  JsonData data = ParseOrFail(R"([9007199254740993,-9223372036854775808,4294967297,2147483648,-1,18446744073709551615])");
  EXPECT_TRUE(data.At(0).IsInteger());
  EXPECT_EQ(data.At(0).GetLong(), 9007199254740993);
  EXPECT_EQ(data.At(1).GetLong(), INT64_MIN);
  EXPECT_EQ(data.At(2).GetInt(), 1) << "32-bit reads take the low 32 bits";
  EXPECT_EQ(data.At(3).GetInt(), INT32_MIN);
  EXPECT_EQ(data.At(4).GetUInt(), 4294967295u);
  EXPECT_TRUE(data.At(5).IsDouble()) << "beyond the signed range only a double can hold it";
  // This is a starts-with check. It leaves out the last element, whose text as a double is not
  // fixed here.
  EXPECT_EQ(data.ToJson().rfind("[9007199254740993,-9223372036854775808,4294967297,2147483648,-1,", 0), 0u);
  JsonData wide = std::int64_t{1} << 40;
  EXPECT_EQ(wide.ToJson(), "1099511627776");
}

TEST(JsonDataTest, ValuesOfAnotherTypeReadAsZero) {
  // Reads do not convert: the string "5" is not parsed and 2.5 is not cut to 2; both read as 0.
  // The exception is an integer read as a double.
  JsonData data = ParseOrFail(R"({"s":"5","n":null,"d":2.5,"i":3})");
  EXPECT_EQ(data["s"].GetInt(), 0);
  EXPECT_EQ(data["i"].GetString(), "");
  EXPECT_FALSE(data["n"].GetBoolean());
  EXPECT_EQ(data["d"].GetDouble(), 2.5);
  EXPECT_EQ(data["i"].GetDouble(), 3.0);
  EXPECT_EQ(data["d"].GetLong(), 0);
  EXPECT_EQ(data.Find("missing"), nullptr);
  EXPECT_EQ(data["s"].Find("x"), nullptr);
}

TEST(JsonDataTest, WritesCompactEscapedText) {
  JsonData data;
  // The two UTF-8 bytes C3 A9 are one character and become one escape. The lone FF is not UTF-8
  // and is written as the replacement character.
  data["text"] = "a\"b\\c\n\xC3\xA9";
  data["bad"] = "\xFF";
  data["real"] = 4.75;
  // A whole double keeps its ".0", so the text still shows it as a real number.
  data["whole"] = 1.0;
  data["none"] = nullptr;
  EXPECT_EQ(data.ToJson(), R"({"text":"a\"b\\c\n\u00e9","bad":"\ufffd","real":4.75,"whole":1.0,"none":null})");
}

TEST(JsonDataTest, EscapesEveryControlCharacterAndDelAsTheLibraryDoes) {
  JsonData data;
  // The explicit length of 17 is needed because the text starts with a zero byte. The slash stays
  // as it is, while DEL is escaped.
  data["c"] = std::string("\x00\x01\x07\b\t\n\v\f\r\x1B\x1F \"/\\\x7F~", 17);
  // A record text nested as a string: its quotes escaped between runs of plain characters.
  data["nested"] = R"({"a":"b\"c","d":[1,2]})";
  EXPECT_EQ(data.ToJson(), R"({"c":"\u0000\u0001\u0007\b\t\n\u000b\f\r\u001b\u001f \"/\\\u007f~",)"
                           R"("nested":"{\"a\":\"b\\\"c\",\"d\":[1,2]}"})");
}

TEST(JsonDataTest, MalformedTextIsAnErrorValue) {
  // Text after the value is an error too, and bad UTF-8, which writing replaces, is refused when
  // parsing.
  for (std::string text : {"", "{", "[1,]", "nul", "{\"a\":}", "{\"a\" 1}", "[1] 2", "\"\xFF\""}) {
    auto parsed = JsonData::Parse(text);
    EXPECT_FALSE(parsed.Ok()) << text;
    EXPECT_FALSE(parsed.error.empty()) << text;
  }
  auto deep = JsonData::Parse(std::string(100000, '['));
  EXPECT_FALSE(deep.Ok());
  EXPECT_NE(deep.error.find("deep"), std::string::npos) << deep.error;
  // The limit is inclusive: exactly kMaxDepth nested arrays still parse.
  EXPECT_TRUE(JsonData::Parse(std::string(JsonData::kMaxDepth, '[') + std::string(JsonData::kMaxDepth, ']')).Ok());
}

TEST(JsonDataTest, CopiesAreDeepAndIndependent) {
  JsonData original = ParseOrFail(R"({"a":{"b":[1,2]}})");
  // Gives the original a held text before the copy, so the last check can show that changing the
  // copy did not drop it.
  original.ToJson();
  JsonData copy = original;
  copy["a"]["b"].Add(3);
  EXPECT_EQ(copy.ToJson(), R"({"a":{"b":[1,2,3]}})");
  EXPECT_EQ(original.ToJson(), R"({"a":{"b":[1,2]}})");
  EXPECT_FALSE(original.IsDirty());
}

// The held text is the tree's changed flag.
class JsonDataHeldTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = ParseOrFail(R"({"count":"1","AchievementPlayRecord":{"7":1},"list":[{"x":1}]})");
    ASSERT_TRUE(root.IsDirty()) << "a parsed tree holds no text yet";
    held = &root.ToJson();
    ASSERT_FALSE(root.IsDirty());
    // The nested record gets a text of its own, so a test can tell whether a change elsewhere
    // drops it.
    root["AchievementPlayRecord"].ToJson();
  }
  JsonData root;
  const std::string* held = nullptr;
};

TEST_F(JsonDataHeldTextTest, UnforcedRequestReturnsTheHeldTextForcedRebuilds) {
  // The same address shows that the held text itself came back.
  EXPECT_EQ(&root.ToJson(), held);
  EXPECT_EQ(root.ToJson(false), *held);
  // A copy, because held points at text that the forced rebuild may replace.
  std::string before = *held;
  EXPECT_EQ(root.ToJson(true), before);
  EXPECT_FALSE(root.IsDirty());
}

TEST_F(JsonDataHeldTextTest, ReadingDoesNotCountAsAChange) {
  EXPECT_EQ(root.Find("missing"), nullptr);
  EXPECT_EQ(root["count"].GetString(), "1");
  // At also works on an object, by position: "list" is member 2.
  EXPECT_EQ(root.At(2).At(0)["x"].GetInt(), 1);
  EXPECT_FALSE(root.IsDirty());
}

TEST_F(JsonDataHeldTextTest, EveryChangeDropsTheTextOfTheNodeAndItsAncestors) {
  const std::vector<std::pair<const char*, std::function<void(JsonData&)>>> changes = {
      {"set a root member", [](JsonData& r) { r["count"] = "2"; }},
      {"add a root member", [](JsonData& r) { r["new"] = 1; }},
      {"set a nested member", [](JsonData& r) { r["AchievementPlayRecord"]["8"] = 1; }},
      {"replace a nested value", [](JsonData& r) { r["AchievementPlayRecord"]["7"] = 2; }},
      {"change inside an array", [](JsonData& r) { r["list"].At(0)["x"] = 5; }},
      {"append to an array", [](JsonData& r) { r["list"].Add(JsonData()); }},
      {"remove a nested member", [](JsonData& r) { r["AchievementPlayRecord"].Remove("7"); }},
      {"clear a nested object", [](JsonData& r) { r["AchievementPlayRecord"].Clear(); }},
      {"move a member out", [](JsonData& r) { JsonData taken = std::move(r["AchievementPlayRecord"]); }},
      {"explicit drop", [](JsonData& r) { r.ClearHeldText(); }},
      {"explicit drop below", [](JsonData& r) { r["AchievementPlayRecord"].ClearHeldText(); }},
  };
  for (const auto& [name, change] : changes) {
    // Builds a new tree for each entry, so that one change cannot hide the effect of the next.
    SetUp();
    std::string before = root.ToJson();
    change(root);
    EXPECT_TRUE(root.IsDirty()) << name;
    std::string after = root.ToJson();
    EXPECT_FALSE(root.IsDirty()) << name;
    // The explicit drops leave the values alone, so the rebuilt text may be equal; the other
    // changes must show in it.
    if (std::string(name).find("explicit") == std::string::npos) {
      EXPECT_NE(after, before) << name;
    }
  }
}

TEST_F(JsonDataHeldTextTest, NestedChangeDropsEveryAncestor) {
  JsonData& list = root["list"];
  JsonData& element = list.At(0);
  // Both nodes need a held text first. Without one they would be dirty already and the checks
  // below would prove nothing.
  list.ToJson();
  element.ToJson();
  element["x"] = 2;
  EXPECT_TRUE(element.IsDirty());
  EXPECT_TRUE(list.IsDirty());
  EXPECT_TRUE(root.IsDirty());
  EXPECT_EQ(root.ToJson(), R"({"count":"1","AchievementPlayRecord":{"7":1},"list":[{"x":2}]})");
}

TEST_F(JsonDataHeldTextTest, ChangeOfAMemberLeavesSiblingsHeldText) {
  JsonData& record = root["AchievementPlayRecord"];
  root["count"] = "3";
  EXPECT_FALSE(record.IsDirty());
  EXPECT_TRUE(root.IsDirty());
}

}  // namespace
