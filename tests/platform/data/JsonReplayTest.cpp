// The SIMD readers against the readers they stand in front of, on every fuzz corpus, every
// JSON file of the content and the start scene, and a table of edge cases: wherever both
// accept a text they must give the same tree, and the SIMD reader must never accept a text the
// older reader refuses (the text would then read differently than it always has).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/JsonData.h"
#include "platform/data/JsonFastReader.h"
#include "platform/data/JsonView.h"
#include "tests/support/ReplayInputs.h"

namespace {

using Input = vhtest::ReplayInput;

const std::vector<Input> kEdgeCases = {
    {"negative zero", "[-0, -0.0, 0]"},
    {"byte-order mark", "\xef\xbb\xbf{\"a\": 1}"},
    {"lone surrogates", R"(["\ud800", "\udc00x"])"},
    {"surrogate pair", R"(["\ud83d\ude00"])"},
    {"number past the double range", "[1e400]"},
    {"integer past 64 bits", "[18446744073709551616, -9223372036854775809]"},
    {"integer edges", "[9223372036854775807, 9223372036854775808, -9223372036854775808, 18446744073709551615]"},
    {"tiny number", "[1e-400, 4.9e-324, 2.2250738585072014e-308]"},
    {"exponents", "[1E+2, 1e2, 1.5e-3, 0.1, 123456789012345678901234567890.5]"},
    {"repeated keys", R"({"a": 1, "b": 2, "a": {"c": 3}, "a": [4]})"},
    {"many repeated keys",
     R"({"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"k1":10,"k10":11,"k5":12})"},
    {"nul and escapes", R"(["\u0000", "\"\\\/\b\f\n\r\t", "\u00e9\u4e2d"])"},
    {"raw UTF-8", "[\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\"]"},
    {"broken UTF-8", "[\"a\xc3\"]"},
    {"overlong UTF-8", "[\"\xc0\xaf\"]"},
    {"control character", "[\"a\x01\"]"},
    {"trailing comma", "[1,]"},
    {"trailing text", "{} x"},
    {"scalar roots", "5"},
    {"string root", "\"text\""},
    {"empty", ""},
    {"whitespace", " \t\r\n"},
    {"leading zero", "[01]"},
    {"nesting at the tree's limit", std::string(512, '[') + std::string(512, ']')},
    {"nesting past the tree's limit", std::string(513, '[') + std::string(513, ']')},
    {"nesting at the document limit", std::string(1024, '[') + std::string(1024, ']')},
    {"nesting past the document limit", std::string(1025, '[') + std::string(1025, ']')},
};

TEST(JsonReplayTest, TheSimdReaderGivesTheEditableTreeTheEventReaderGives) {
  std::vector<Input> inputs = vhtest::ReplayInputs();
  ASSERT_GT(inputs.size(), 40u) << "the corpora were not found from VH_TEST_DATA";
  inputs.insert(inputs.end(), kEdgeCases.begin(), kEdgeCases.end());
  int bothAccept = 0;
  for (const Input& input : inputs) {
    std::optional<engine::JsonData> fast = engine::JsonData::ParseBySimdReader(input.text);
    engine::JsonResult<engine::JsonData> events = engine::JsonData::ParseByEventReader(input.text);
    if (!fast) continue;
    ASSERT_TRUE(events.Ok()) << input.name << ": only the SIMD reader accepts it";
    EXPECT_EQ(fast->ToJson(true), events.value->ToJson(true)) << input.name;
    ++bothAccept;
  }
  EXPECT_GT(bothAccept, 30);
}

TEST(JsonReplayTest, TheSimdReaderGivesTheOrderedTreeTheLibraryGives) {
  std::vector<Input> inputs = vhtest::ReplayInputs();
  ASSERT_GT(inputs.size(), 40u) << "the corpora were not found from VH_TEST_DATA";
  inputs.insert(inputs.end(), kEdgeCases.begin(), kEdgeCases.end());
  int bothAccept = 0;
  for (const Input& input : inputs) {
    nlohmann::ordered_json fast;
    if (!engine::JsonFastReader::ParseBySimdReader(input.text, fast)) continue;
    nlohmann::ordered_json library = nlohmann::ordered_json::parse(input.text, nullptr, false);
    ASSERT_FALSE(library.is_discarded()) << input.name << ": only the SIMD reader accepts it";
    EXPECT_EQ(fast, library) << input.name;
    const auto dump = [](const nlohmann::ordered_json& j) {
      return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    EXPECT_EQ(dump(fast), dump(library)) << input.name;
    ++bothAccept;
  }
  EXPECT_GT(bothAccept, 30);
}

// The view maps records without building the tree: it must accept exactly what the tree's SIMD
// reader accepts and hold the same values, repeated keys resolved the same way.
TEST(JsonReplayTest, TheViewHoldsTheTreeTheSimdReaderGives) {
  std::vector<Input> inputs = vhtest::ReplayInputs();
  ASSERT_GT(inputs.size(), 40u) << "the corpora were not found from VH_TEST_DATA";
  inputs.insert(inputs.end(), kEdgeCases.begin(), kEdgeCases.end());
  int accepted = 0;
  for (const Input& input : inputs) {
    std::optional<engine::JsonData> tree = engine::JsonData::ParseBySimdReader(input.text);
    engine::JsonViewDocument view;
    ASSERT_EQ(view.Parse(input.text), tree.has_value()) << input.name;
    if (!tree) continue;
    EXPECT_EQ(view.Root().ToJson(true), tree->ToJson(true)) << input.name;
    ++accepted;
  }
  EXPECT_GT(accepted, 30);
}

// Where the SIMD reader refuses, Parse reads with the older reader: same result as before.
TEST(JsonReplayTest, TextsTheSimdReaderRefusesReadAsTheyAlwaysHave) {
  for (const Input& input : kEdgeCases) {
    engine::JsonResult<engine::JsonData> parsed = engine::JsonData::Parse(input.text);
    engine::JsonResult<engine::JsonData> events = engine::JsonData::ParseByEventReader(input.text);
    ASSERT_EQ(parsed.Ok(), events.Ok()) << input.name;
    if (parsed.Ok()) EXPECT_EQ(parsed.value->ToJson(true), events.value->ToJson(true)) << input.name;
    else EXPECT_EQ(parsed.error, events.error) << input.name;
  }
  EXPECT_DOUBLE_EQ(engine::JsonData::Parse("[18446744073709551616]").value->At(0).GetDouble(), 18446744073709551616.0);
  EXPECT_TRUE(engine::JsonData::Parse("\xef\xbb\xbf{\"a\": 1}").Ok());
}

}  // namespace
