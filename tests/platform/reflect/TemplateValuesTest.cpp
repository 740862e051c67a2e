// Field values read by the SIMD reader are held once per distinct value: a held value must be
// exactly what the library reads from the same text, and two values share one only when they
// are the same kind of value with the same text.
#include "platform/reflect/TemplateValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/SimdParser.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(TemplateValues, EqualValuesAreHeldOnceAndLookAlikesApart) {
  const std::string text = R"([1, 1.0, -1, 18446744073709551615, 0.0, -0.0, "1", true, 1, null, [], {},
      [1, 2], [1, 2, 3], [1, 2], {"a": 1, "b": 2}, {"b": 2, "a": 1}, {"a": 1, "a": 2}, {"a": 2}, {"a": 2},
      "x", "x", 1e0, [[1, "x"], {"k": [true]}], [[1, "x"], {"k": [true]}], [[1, "x"], {"k": [false]}], [1.0, 2]])";
  const Json expected = Json::parse(text);
  engine::SimdParser parser;
  simdjson::dom::element root;
  ASSERT_TRUE(parser.Parse(text, root));
  engine::TemplateValues values;
  std::vector<const Json*> held;
  simdjson::dom::array elements;
  ASSERT_EQ(root.get(elements), simdjson::SUCCESS);
  for (simdjson::dom::element element : elements) held.push_back(&values.Hold(element));
  values.Seal();
  ASSERT_EQ(held.size(), expected.size());

  for (std::size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(held[i]->type(), expected[i].type()) << i;
    EXPECT_EQ(held[i]->dump(), expected[i].dump()) << i;
  }
  // Shared only by values of one kind and text.
  for (std::size_t i = 0; i < held.size(); ++i) {
    for (std::size_t j = i + 1; j < held.size(); ++j) {
      if (held[i] != held[j]) continue;
      EXPECT_TRUE(expected[i].type() == expected[j].type() && expected[i].dump() == expected[j].dump())
          << i << " and " << j << " share a value";
    }
  }
  // And shared by each repeat.
  const std::vector<std::pair<std::size_t, std::size_t>> repeats = {{0, 8}, {12, 14}, {18, 19}, {20, 21}, {1, 22}, {23, 24}};
  for (const auto& [first, second] : repeats) EXPECT_EQ(held[first], held[second]) << first << " and " << second;
}

}  // namespace
