// Templates loaded from the SIMD reader's flat document against the same texts loaded from the
// library's tree, on every fuzz corpus, every JSON file of the content and the start scene, and a
// table of edge cases: the loaded objects, components, field values and every log line must be
// the same.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/JsonFastReader.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplayInputs.h"

namespace {

using Input = vhtest::ReplayInput;

// Declared ahead because the two types need each other: Joint holds a handle to a Probe, while
// Probe holds Joint by value and so needs it complete first.
class Probe;

struct Joint {
  std::int32_t Turns = 0;
  engine::Ref<Probe> Owner;
};

// Offers the loader one member for each kind of field: plain numbers, text, vectors, a curve,
// lists, a fixed array, nested records and handles. A new member takes part only once
// ProbeRegistry lists it under the key used in the JSON.
class Probe : public engine::Component {
 public:
  bool Flag = false;
  std::int32_t Count = 0;
  std::uint64_t Huge = 0;
  float Speed = 0;
  std::string Label;
  engine::Color Tint;
  engine::Vector2 Size;
  engine::Vector3 Offset;
  engine::AnimationCurve Curve;
  std::vector<std::int32_t> Steps;
  std::array<engine::Ref<engine::GameObject>, 2> Slots;
  Joint Part;
  std::vector<Joint> Parts;
  engine::Ref<engine::GameObject> Target;
  engine::Ref<Probe> Partner;
};

// A second component type, so that a text can hold two kinds side by side or name one type and
// then override it with the other.
class Marker : public engine::Component {
 public:
  std::string Note;
};

const engine::Registry& ProbeRegistry() {
  // Built on first use and never freed. Describe reads types and fields through pointers held by
  // the template, so the registry has to outlive every template loaded with it; both ways of
  // loading share this one.
  static const engine::Registry* registry = [] {
    using engine::Field;
    auto* made = new engine::Registry();
    made->RegisterRecord<Joint>("Joint", {Field("Turns", &Joint::Turns), Field("Owner", &Joint::Owner)});
    made->Register<Probe>("Probe", {Field("Flag", &Probe::Flag), Field("Count", &Probe::Count),
                                    Field("Huge", &Probe::Huge), Field("Speed", &Probe::Speed),
                                    Field("Label", &Probe::Label), Field("Tint", &Probe::Tint),
                                    Field("Size", &Probe::Size), Field("Offset", &Probe::Offset),
                                    Field("Curve", &Probe::Curve), Field("Steps", &Probe::Steps),
                                    Field("Slots", &Probe::Slots), Field("Part", &Probe::Part),
                                    Field("Parts", &Probe::Parts), Field("Target", &Probe::Target),
                                    Field("Partner", &Probe::Partner)});
    made->Register<Marker>("Marker", {Field("Note", &Marker::Note)});
    return made;
  }();
  return *registry;
}


// EdgeCasesLoadAsTheyAlwaysHave picks entries 2, 3, 6 and 8 by index, so new cases belong at the
// end.
const std::vector<Input> kEdgeCases = {
    {"every field kind",
     R"({"name": "Root", "components": [{"type": "Probe", "fields": {"Flag": true, "Count": -7, "Huge": 18446744073709551615,
         "Speed": 2.5, "Label": "caf\u00e9 \ud83d\ude00", "Tint": [1, 0.5, 0, 1], "Size": [3, 4], "Offset": [-0, 0.1, 1e-3],
         "Curve": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}], "Steps": [1, null, 3],
         "Slots": ["A", null], "Part": {"Turns": 2, "Owner": ""}, "Parts": [{"Turns": 1, "Owner": "A"}, null],
         "Target": "A", "Partner": ""}}],
        "children": [{"name": "A", "components": [{"type": "Probe"}, {"type": "Marker", "fields": {"Note": "x"}}]}]})"},
    {"bad values", R"({"components": [{"type": "Probe", "fields": {"Count": 2.5, "Huge": -1, "Label": 3, "Tint": [1],
         "Steps": {}, "Target": "Nowhere", "Partner": "B", "Nope": 1}}, {"type": "Ghost"}, {"fields": {}}, 7,
         {"type": "Marker", "enabled": 1, "fields": []}], "children": [{"name": "B"}]})"},
    {"repeated keys in objects and fields",
     R"({"name": "First", "name": "Second", "active": true, "active": false,
         "transform": {"localPosition": [1, 2, 3], "localPosition": [4, 5, 6]}, "transform": {"localScale": [2, 2]},
         "components": [{"type": "Marker", "type": "Probe", "fields": {"Count": 1, "Label": "a", "Count": 2}}],
         "components": [{"type": "Probe", "fields": {"Speed": 1, "Flag": true, "Speed": 3, "Label": "b", "Flag": false}}],
         "children": [{"name": "Lost"}], "children": [{"name": "Kept", "name": "Kept again"}]})"},
    {"many members with repeats",
     R"({"components": [{"type": "Probe", "fields": {"Flag": true, "Count": 1, "Huge": 2, "Speed": 3, "Label": "l",
         "Tint": [1, 1, 1], "Size": [1, 1], "Offset": [1, 1, 1], "Steps": [], "Slots": [], "Parts": [], "Target": null,
         "Partner": null, "Curve": [], "Part": {}, "A1": 1, "A2": 2, "A3": 3, "Count": 9, "Label": "m", "Flag": false}}]})"},
    {"transforms and rects",
     R"({"transform": {"localPosition": [1, 2], "localRotation": [0, 90, 0], "localScale": [1, 2, 3, 4]},
         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5], "anchoredPosition": [1, "x"], "sizeDelta": [10, 20]},
         "children": [{"transform": {"localRotation": [0, 0, 0.7071, 0.7071], "localPosition": "no"}, "rect": 5},
                      {"transform": [], "active": "yes", "name": 5}, 3, "child", null]})"},
    {"numbers of every kind in vectors",
     R"({"transform": {"localPosition": [9223372036854775807, -9223372036854775808, 18446744073709551615],
         "localScale": [1e38, -1e-45, 4.9e-324]}})"},
    {"byte-order mark", "\xef\xbb\xbf{\"name\": \"Bom\"}"},
    {"number past the double range", R"({"components": [{"type": "Probe", "fields": {"Speed": 1e400}}]})"},
    {"integer past 64 bits", R"({"components": [{"type": "Probe", "fields": {"Huge": 18446744073709551616}}]})"},
    {"lone surrogate", R"({"name": "\ud800"})"},
    {"not an object", "[1, 2]"},
    {"broken", R"({"name": )"},
    {"empty", ""},
};

// to_chars without a precision writes the shortest text that reads back as the same float. Two
// different values therefore never print alike, negative zero stays visible as -0, and 2 prints as
// "2", which the literal checks at the end rely on.
std::string Number(float value) {
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end);
}

// Writes a node before its children, each on a line that starts with its full path. The literal
// checks depend on the order of the numbers: position, rotation and scale first, then the rect
// values. Fields are printed in stored order, so two loads that differ only in field order do not
// compare equal.
void Describe(const engine::TemplateNode& node, std::string& out) {
  out += node.path + " name=" + node.name + " active=" + std::to_string(node.active) + " rect=" +
         std::to_string(node.rect);
  for (float v : {node.localPosition.x, node.localPosition.y, node.localPosition.z, node.localRotation.x,
                  node.localRotation.y, node.localRotation.z, node.localRotation.w, node.localScale.x, node.localScale.y,
                  node.localScale.z, node.anchorMin.x, node.anchorMin.y, node.anchorMax.x, node.anchorMax.y, node.pivot.x,
                  node.pivot.y, node.anchoredPosition.x, node.anchoredPosition.y, node.sizeDelta.x, node.sizeDelta.y})
    out += " " + Number(v);
  out += "\n";
  for (const auto& component : node.components) {
    out += "  " + component.type->name + " enabled=" + std::to_string(component.enabled) + "\n";
    // dump writes JSON, so text values appear in quotes, as in Label="b".
    for (const auto& [field, value] : component.fields) out += "    " + field->name + "=" + value->dump() + "\n";
  }
  for (const auto& child : node.children) Describe(child, out);
}

// The template as loaded and the log lines of the load.
std::string Load(const Input& input, bool flat) {
  // Created before the load, since the messages logged during it are part of the result.
  vhtest::LogCapture log;
  std::shared_ptr<const engine::Template> loaded;
  if (flat) {
    // Both ways use the same template name because log lines quote it; different names would make
    // equal loads look different.
    loaded = engine::Template::Parse("Replay", input.text, ProbeRegistry());
  } else {
    bool tooDeep = false;
    nlohmann::ordered_json tree = engine::JsonFastReader::Parse(input.text, &tooDeep);
    // Text that is nested too deep or does not parse never reaches FromJson, so the result is
    // "refused" with no log line from the template code.
    if (!tooDeep && !tree.is_discarded()) loaded = engine::Template::FromJson("Replay", tree, ProbeRegistry());
  }
  std::string out = loaded ? "loaded " + std::to_string(loaded->objectCount()) + "\n" : "refused\n";
  if (loaded) Describe(loaded->root(), out);
  // Log lines are added in the order they were written, so the same complaints in another order
  // also count as a difference.
  for (const auto& line : log.lines()) out += "log " + line.message + "\n";
  return out;
}

TEST(TemplateReplay, TheFlatDocumentLoadsAsTheLibrarysTreeDoes) {
  std::vector<Input> inputs = vhtest::ReplayInputs();
  // Without the data folder only the small table above would be compared, so an empty list is an
  // error and not a shorter run.
  ASSERT_FALSE(inputs.empty()) << "VH_TEST_DATA names no test data folder";
  inputs.insert(inputs.end(), kEdgeCases.begin(), kEdgeCases.end());
  int compared = 0;
  for (const Input& input : inputs) {
    const std::string viaTree = Load(input, false);
    // Only the bare word matches. If FromJson turns a parsed text down and logs why, the log line
    // makes the result longer and the input is still compared.
    if (viaTree == "refused\n") continue;  // refused before any template is read: the error lines differ by design
    EXPECT_EQ(Load(input, true), viaTree) << input.name;
    ++compared;
  }
  // The table has 13 entries and cannot reach this number alone, so the test fails if most inputs
  // were skipped or the folder held little.
  EXPECT_GT(compared, 50);
}

// Loads through the flat reader only and checks fixed text. The comparison above would still pass
// if both ways changed in the same manner; this test would not.
TEST(TemplateReplay, EdgeCasesLoadAsTheyAlwaysHave) {
  // Literal answers for the cases where the flat reader must mirror the library most closely.
  const std::string repeated = Load(kEdgeCases[2], true);
  // A repeated key takes its last value, for the name and the active flag alike. The path is built
  // from that last name too.
  EXPECT_NE(repeated.find("Second name=Second active=0"), std::string::npos) << repeated;
  // After rect=0 come position 0 0 0, rotation 0 0 0 1 and scale 2 2 0. The position 4 5 6
  // belonged to the first transform and is dropped with it, and a scale of two numbers leaves z at
  // 0.
  EXPECT_NE(repeated.find("active=0 rect=0 0 0 0 0 0 0 1 2 2 0 "), std::string::npos) << repeated;  // the last transform only
  // A repeated field stays where it first appeared but takes its last value: Speed 1, Flag true,
  // Speed 3, Label b, Flag false becomes Speed 3, Flag false, Label b. Count is gone with the
  // first component list.
  EXPECT_NE(repeated.find("    Speed=3\n    Flag=false\n    Label=\"b\"\n"), std::string::npos) << repeated;
  EXPECT_NE(repeated.find("Second/Kept again name=Kept again"), std::string::npos) << repeated;
  // The second children list replaces the first and is not merged with it, so this child must not
  // appear anywhere.
  EXPECT_EQ(repeated.find("Lost"), std::string::npos) << repeated;

  // 21 members with 18 distinct keys, the three repeats at the very end, so each has to be matched
  // with a key from far back.
  const std::string many = Load(kEdgeCases[3], true);
  // Flag and Count keep the first two places although their final values, false and 9, come last
  // in the text.
  EXPECT_NE(many.find("    Flag=false\n    Count=9\n"), std::string::npos) << many;
  EXPECT_NE(many.find("    Label=\"m\"\n"), std::string::npos) << many;

  // The mark is skipped and does not end up in the name or make the text unreadable.
  EXPECT_NE(Load(kEdgeCases[6], true).find("loaded 1\nBom name=Bom"), std::string::npos);
  // Read by the library as a floating number, which no integer field takes.
  EXPECT_NE(Load(kEdgeCases[8], true).find("log Template 'Replay', object 'Replay', component 'Probe', field 'Huge': expected an integer"),
            std::string::npos);
}

}  // namespace
