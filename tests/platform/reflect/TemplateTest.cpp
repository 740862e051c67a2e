/*
 * Feeds small JSON templates through parsing, instantiation and live copying, then checks the
 * resulting object tree and the text that was logged. The fixture registers the test components
 * and installs an asset resolver before a test body runs, since parsing takes the registry and
 * asset references need the resolver. Most tests parse with that registry, instantiate the
 * template, and look objects up by name to compare fields and references. Bad input is judged from
 * two sides: the captured log must name the place, and the rest of the object must still be built.
 * The registry's handling of repeated names is tested with a registry of its own.
 */
#include "platform/reflect/Instantiate.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "platform/reflect/IAssetResolver.h"
#include "tests/platform/reflect/TestComponents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

using engine::GameObject;
using nlohmann::ordered_json;
using namespace reflecttest;

// Knows a single asset and matches group, name and type together, so a request that differs in one
// of them gets null. The test for an absent asset relies on this by asking for "Gone" in the same
// group.
class IconResolver final : public engine::IAssetResolver {
 public:
  // Kept as a member so that tests can compare pointers: a bound reference must hold this very
  // object, not an equal one.
  std::shared_ptr<Icon> bell = std::make_shared<Icon>(Icon{"bell"});
  std::shared_ptr<void> ResolveAsset(std::string_view group, std::string_view name, std::type_index type) override {
    if (group == "ui_home" && name == "Bell" && type == typeid(Icon)) return bell;
    return nullptr;
  }
};

// Four objects: House, Frame, Handle and Knob. The integers sit where a narrower type would fail:
// 4000000000 is over the signed 32-bit limit of 2147483647 but fits unsigned, and
// 18000000000000000000 is over the signed 64-bit limit. Paths start at the template root rather
// than at the component's object, so the empty "Owner" path of both knobs, one a level deeper than
// the other, means House.
const char* kHouse = R"({
  "name": "House",
  "transform": {"localPosition": [1, 2, 3], "localScale": [2, 2, 2], "localRotation": [0, 0, 90]},
  "components": [{"type": "Door", "fields": {
    "Locked": true, "Code": -5, "Big": 9000000000, "Small": 4000000000, "Huge": 18000000000000000000,
    "Speed": 2.5, "Label": "front", "State": 3, "Tint": [1, 0, 0], "Size": [3, 4], "Offset": [1, 2, 3],
    "Curve": [{"time": 0, "value": 0}, {"time": 1, "value": 2}], "Steps": [1, 2, 3],
    "Slots": ["Knob", null, "Frame"], "Health": {"Hp": 3, "Owner": "Knob"}, "History": [null, {"Hp": 5}],
    "Target": "Frame/Handle", "KnobRef": "Knob", "Pivot": "Frame", "Picture": {"group": "ui_home", "name": "Bell"}}}],
  "children": [
    {"name": "Frame",
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [5, 6], "sizeDelta": [10, 20]},
     "children": [{"name": "Handle", "active": false, "components": [{"type": "Knob", "fields": {"Owner": "", "Turn": 0.25}}]}]},
    {"name": "Knob", "components": [{"type": "Knob", "fields": {"Owner": ""}}]}
  ]})";

class TemplateTest : public ::testing::Test {
 protected:
  // The resolver is installed through a global setter but lives in this fixture, so the pointer is
  // good only while the fixture exists.
  TemplateTest() {
    RegisterTestComponents(registry);
    engine::SetAssetResolver(&resolver);
  }
  // The destructor body runs before the members are destroyed, so the global pointer is cleared
  // while the resolver is still alive. Without this, the setting would outlast the object it
  // points to.
  ~TemplateTest() override { engine::SetAssetResolver(nullptr); }

  // Parses the text afresh on each call. Component names are looked up in the registry passed
  // here, so the registration done in the constructor has to come first.
  std::shared_ptr<const engine::Template> House() { return engine::Template::Parse("House", kHouse, registry); }

  vhtest::TestGame game;
  engine::Registry registry;
  IconResolver resolver;
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeWithValuesAndReferencesIntoIt) {
  // Opened before parsing, so that errors from loading and from instantiation both count in the
  // check below.
  vhtest::LogCapture log;
  auto house = House();
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(house->objectCount(), 4u);
  GameObject* root = engine::Instantiate(*house);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << ::testing::PrintToString(log.Messages());

  EXPECT_EQ(root->name(), "House(Clone)");
  EXPECT_EQ(root->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(root->transform()->localScale(), (engine::Vector3{2, 2, 2}));
  // The angle is read back from a stored rotation, so it is compared with a tolerance instead of
  // exactly.
  EXPECT_NEAR(root->transform()->localRotation().EulerZ(), 90.0f, 1e-3f);
  GameObject* frame = root->FindChild("Frame");
  GameObject* handle = frame->FindChild("Handle");
  GameObject* knobObject = root->FindChild("Knob");
  // Frame is described by a "rect" key instead of "transform", and that is what gives it a
  // RectTransform.
  auto* rect = dynamic_cast<engine::RectTransform*>(frame->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));
  EXPECT_EQ(rect->pivot(), (engine::Vector2{0, 1}));
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{5, 6}));
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{10, 20}));
  EXPECT_FALSE(handle->activeSelf());

  auto* door = root->GetComponent<Door>();
  ASSERT_NE(door, nullptr);
  EXPECT_TRUE(door->Locked);
  EXPECT_EQ(door->Code, -5);
  EXPECT_EQ(door->Big, 9000000000);
  EXPECT_EQ(door->Small, 4000000000u);
  EXPECT_EQ(door->Huge, 18000000000000000000ull);
  EXPECT_FLOAT_EQ(door->Speed, 2.5f);
  EXPECT_EQ(door->Label, "front");
  // The enum is written as its number: 3 is the value of Open, not a position in the list of
  // names.
  EXPECT_EQ(door->State, Mode::Open);
  // The template gives three channels; alpha is filled in as 1.
  EXPECT_EQ(door->Tint, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(door->Size, (engine::Vector2{3, 4}));
  EXPECT_EQ(door->Offset, (engine::Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(door->Curve.Evaluate(1), 2.0f);
  EXPECT_EQ(door->Steps, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(door->NotAField, 0);

  auto* knob = knobObject->GetComponent<Knob>();
  // Handle is inactive, yet the path still reaches it.
  EXPECT_EQ(door->Target.get(), handle);
  // One kind of path text serves several reference types: "Knob" gives the component on that
  // object here, but the object itself in Slots[0], while "Frame" gives a transform for Pivot.
  EXPECT_EQ(door->KnobRef.get(), knob);
  EXPECT_EQ(door->Pivot.get(), frame->transform());
  EXPECT_EQ(door->Slots[0].get(), knobObject);
  EXPECT_EQ(door->Slots[1].get(), nullptr);
  EXPECT_EQ(door->Slots[2].get(), frame);
  EXPECT_EQ(door->Health.Hp, 3);
  EXPECT_EQ(door->Health.Owner.get(), knob);
  ASSERT_EQ(door->History.size(), 2u);
  EXPECT_EQ(door->History[0].Hp, 10);  // an empty slot keeps the default
  EXPECT_EQ(door->History[1].Hp, 5);
  EXPECT_EQ(door->Picture.get(), resolver.bell.get());
  EXPECT_EQ(door->Picture.group, "ui_home");

  // Awake ran once the references were bound; the inactive branch has not woken.
  EXPECT_EQ(knob->Owner.get(), door);
  EXPECT_TRUE(knob->ownerSetAtAwake);
  EXPECT_EQ(handle->GetComponent<Knob>()->awakes, 0);
  // One step of the game is one Update for an active knob.
  game.Step();
  EXPECT_EQ(knob->updates, 1);
}

TEST_F(TemplateTest, CopyOfALiveObjectPointsIntoTheCopyAndKeepsOutsideReferences) {
  GameObject* outside = GameObject::Create("Outside");
  // The pointer returned by House() is a temporary that ends with this statement, so nothing below
  // can count on the test holding the template.
  GameObject* original = engine::Instantiate(*House());
  auto* door = original->GetComponent<Door>();
  door->Speed = 9.0f;  // a live change is copied, not the template's value
  // This slot was null in the template. It now points outside the copied tree, while slots 0 and 2
  // point into it, so one array covers both rules.
  door->Slots[1] = outside;
  original->FindChild("Knob")->GetComponent<Knob>()->SetEnabled(false);

  // A live object carries no template, so the registry is passed in to say which components can be
  // copied. The null argument leaves the copy without a parent.
  GameObject* copy = engine::Instantiate(*original, nullptr, registry);
  ASSERT_NE(copy, nullptr);
  // The suffix is added to the live name, which already ended in "(Clone)".
  EXPECT_EQ(copy->name(), "House(Clone)(Clone)");
  EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
  auto* copyDoor = copy->GetComponent<Door>();
  ASSERT_NE(copyDoor, nullptr);
  ASSERT_NE(copyDoor, door);
  GameObject* copyKnobObject = copy->FindChild("Knob");
  auto* copyKnob = copyKnobObject->GetComponent<Knob>();
  EXPECT_FLOAT_EQ(copyDoor->Speed, 9.0f);
  EXPECT_EQ(copyDoor->Label, "front");
  EXPECT_EQ(copyDoor->Curve, door->Curve);
  EXPECT_EQ(copyDoor->Target.get(), copy->FindChild("Frame")->FindChild("Handle"));
  EXPECT_EQ(copyDoor->KnobRef.get(), copyKnob);
  EXPECT_EQ(copyDoor->Pivot.get(), copy->FindChild("Frame")->transform());
  EXPECT_EQ(copyDoor->Slots[0].get(), copyKnobObject);
  EXPECT_EQ(copyDoor->Slots[1].get(), outside);
  EXPECT_EQ(copyDoor->Health.Owner.get(), copyKnob);
  // The asset is shared by pointer; copying an object does not duplicate what its asset references
  // hold.
  EXPECT_EQ(copyDoor->Picture.get(), resolver.bell.get());
  EXPECT_NE(dynamic_cast<engine::RectTransform*>(copy->FindChild("Frame")->transform()), nullptr);
  EXPECT_FALSE(copy->FindChild("Frame")->FindChild("Handle")->activeSelf());
  EXPECT_FALSE(copyKnob->enabled());
  EXPECT_EQ(copyKnob->Owner.get(), copyDoor);
  EXPECT_TRUE(copyKnob->ownerSetAtAwake);
}

// The copy is attached to the object being copied. The original starts with two children, Frame
// and Knob, and ends with three, while the copy must have two: if it were picked up as a child
// during the walk, it would contain itself.
TEST_F(TemplateTest, CopyUnderTheOriginalCopiesOnlyWhatWasThere) {
  GameObject* original = engine::Instantiate(*House());
  GameObject* copy = engine::Instantiate(*original, original, registry);
  EXPECT_EQ(copy->parent(), original);
  EXPECT_EQ(copy->children().size(), 2u);
  EXPECT_EQ(original->children().size(), 3u);
}

TEST_F(TemplateTest, UnregisteredComponentsAreLeftOutOfACopy) {
  vhtest::LogCapture log;
  GameObject* original = GameObject::Create("Lamp");
  original->AddComponent<Unregistered>();
  original->AddComponent<Knob>();
  GameObject* copy = engine::Instantiate(*original, nullptr, registry);
  EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
  EXPECT_NE(copy->GetComponent<Knob>(), nullptr);
  EXPECT_TRUE(log.Contains("unregistered type"));
  EXPECT_TRUE(log.Contains("'Lamp'"));
}

// Each case puts one bad field next to a good one in the same component. The message must give the
// full place, and the bad field must leave its default while the good one is still read.
TEST_F(TemplateTest, UnknownTypesAndBadFieldsAreLoggedWithTheirPlaceAndSkipped) {
  // Holds the "fields" object of a Door and the tail of the message it should cause; the common
  // start of the message is added in the loop.
  struct Case {
    const char* fields;
    const char* expected;
  };
  // The limits come from the field types: 3000000000 is over 2147483647 for the signed Code, -1 is
  // below zero for the unsigned Small, and four elements are one too many for the three Slots.
  // Nested problems are named by their route, such as 'Health.Hp' or 'History[0].Hp'.
  const Case cases[] = {
      {R"({"Speed": "fast"})", "field 'Speed': expected a number"},
      {R"({"Code": 3000000000})", "field 'Code': integer out of range"},
      {R"({"Small": -1})", "field 'Small': integer out of range"},
      {R"({"Code": 1.5})", "field 'Code': expected an integer"},
      {R"({"Locked": 1})", "field 'Locked': expected true or false"},
      {R"({"Size": [1, 2, 3]})", "field 'Size': expected an array of 2 numbers"},
      {R"({"Steps": 4})", "field 'Steps': expected an array"},
      {R"({"Slots": [null, null, null, null]})", "field 'Slots': expected at most 3 elements"},
      {R"({"Target": "Nowhere"})", "field 'Target': no object at path 'Nowhere'"},
      {R"({"Target": 5})", "field 'Target': expected a path text or null"},
      {R"({"Picture": {"group": "ui_home"}})", "field 'Picture': an asset reference needs"},
      {R"({"Health": {"Hp": "x"}})", "field 'Health.Hp': expected an integer"},
      {R"({"Health": {"Mana": 1}})", "field 'Health.Mana': unknown field of record 'Stats'"},
      {R"({"History": [{"Hp": true}]})", "field 'History[0].Hp': expected an integer"},
      {R"({"Speeed": 2})", "field 'Speeed': unknown field"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    vhtest::LogCapture log;
    // In nlohmann's brace syntax a list of pairs that each begin with a string becomes an object,
    // and other lists become arrays. The extra braces therefore make "children" an array of one
    // object and "components" an array of two.
    ordered_json root = {{"name", "Shed"},
                         {"children", {{{"name", "Wall"},
                                        {"components", {{{"type", "Nope"}},
                                                        {{"type", "Door"},
                                                         {"fields", ordered_json::parse(c.fields)}}}}}}}};
    // An ordered_json keeps insertion order, so Label lands after the bad field. Reading it
    // correctly shows that the reader went on past the error.
    root["children"][0]["components"][1]["fields"]["Label"] = "kept";
    auto shed = engine::Template::FromJson("Shed", root, registry);
    ASSERT_NE(shed, nullptr);
    // Checked before anything is instantiated, so these problems, unresolved paths included, have
    // to be reported while the template loads.
    EXPECT_TRUE(log.Contains("Template 'Shed', object 'Shed/Wall': unknown component type 'Nope'; skipped"));
    EXPECT_TRUE(log.Contains(std::string("Template 'Shed', object 'Shed/Wall', component 'Door', ") + c.expected))
        << ::testing::PrintToString(log.Messages());
    GameObject* built = engine::Instantiate(*shed);
    auto* door = built->FindChild("Wall")->GetComponent<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Label, "kept");
    // From here on, the defaults of Door: a rejected value must not be written in part, so Speed
    // "fast" leaves 1.5 and Code 3000000000 leaves 7.
    EXPECT_FLOAT_EQ(door->Speed, 1.5f);
    EXPECT_EQ(door->Code, 7);
    EXPECT_FALSE(door->Locked);
    EXPECT_EQ(door->Target.get(), nullptr);
    EXPECT_EQ(built->FindChild("Wall")->components().size(), 2u);  // transform and door
  }
}

// Text that cannot be parsed gives no template at all, whereas a key of the wrong kind inside
// valid JSON is logged and the object is built with the default for it.
TEST_F(TemplateTest, StructureErrorsAndMissingAssetsAreLoggedNotFatal) {
  vhtest::LogCapture log;
  EXPECT_EQ(engine::Template::Parse("Broken", "{\"name\": ", registry), nullptr);
  EXPECT_TRUE(log.Contains("Template 'Broken': not a JSON object"));

  auto odd = engine::Template::Parse("Odd", R"({"active": 1, "transform": {"localScale": "big"}, "children": 3,
    "components": [{"type": "Door", "fields": {"Picture": {"group": "ui_home", "name": "Gone"}}}]})", registry);
  ASSERT_NE(odd, nullptr);
  EXPECT_TRUE(log.Contains("'active' is not true or false"));
  EXPECT_TRUE(log.Contains("'localScale' is not an array"));
  EXPECT_TRUE(log.Contains("'children' is not an array"));
  GameObject* built = engine::Instantiate(*odd);
  EXPECT_TRUE(built->activeSelf());
  EXPECT_EQ(built->transform()->localScale(), engine::Vector3::one());
  EXPECT_EQ(built->GetComponent<Door>()->Picture.get(), nullptr);
  // The reference keeps the name it was given even though no asset was bound, so only the pointer
  // tells whether it resolved.
  EXPECT_EQ(built->GetComponent<Door>()->Picture.name, "Gone");
  EXPECT_TRUE(log.Contains("asset 'Gone' of group 'ui_home' not found"));
}

// The path does lead to an object, but that object has no Knob. The reference stays null and the
// message speaks of the type, unlike the one for a path that leads nowhere.
TEST_F(TemplateTest, ComponentOfTheWrongTypeAtAPathIsLoggedAtInstantiation) {
  vhtest::LogCapture log;
  auto t = engine::Template::Parse("Gate", R"({"components": [{"type": "Door", "fields": {"KnobRef": "Bare"}}],
    "children": [{"name": "Bare"}]})", registry);
  GameObject* built = engine::Instantiate(*t);
  EXPECT_EQ(built->GetComponent<Door>()->KnobRef.get(), nullptr);
  EXPECT_TRUE(log.Contains("the object at path 'Bare' has no component of the referenced type"));
}

// Awake is put off, not lost: it has not run while the root is inactive and runs once on
// activation. The knob also has no "fields" key, which is allowed.
TEST_F(TemplateTest, InactiveTemplateRootWakesWhenActivated) {
  auto t = engine::Template::Parse("Off", R"({"active": false, "components": [{"type": "Knob"}]})", registry);
  GameObject* built = engine::Instantiate(*t);
  auto* knob = built->GetComponent<Knob>();
  EXPECT_FALSE(built->activeSelf());
  EXPECT_EQ(knob->awakes, 0);
  built->SetActive(true);
  EXPECT_EQ(knob->awakes, 1);
}

TEST(RegistryTest, ANameTakenByAnotherTypeIsRefusedAndReRegisteringReplaces) {
  vhtest::LogCapture log;
  engine::Registry registry;
  EXPECT_TRUE(registry.Register<Knob>("Knob", {engine::Field("Turn", &Knob::Turn)}));
  const engine::ComponentType* first = registry.FindComponent("Knob");
  EXPECT_FALSE(registry.Register<Door>("Knob"));
  EXPECT_TRUE(log.Contains("component name 'Knob' is taken by another type"));
  EXPECT_TRUE(registry.Register<Knob>("Knob", {engine::Field("Turn", &Knob::Turn), engine::Field("Owner", &Knob::Owner)}));
  EXPECT_EQ(registry.FindComponent("Knob"), first);  // loaded templates keep a valid entry
  // Read through the pointer taken before the second registration: the entry was changed in place
  // and went from one field to two.
  EXPECT_EQ(first->fields.size(), 2u);
  // Knob overrides Update but not LateUpdate, and the entry reflects that without being told.
  EXPECT_TRUE(first->wantsUpdate);
  EXPECT_FALSE(first->wantsLateUpdate);
}

}  // namespace

namespace {

// Paths walk down taking the first child of each name; empty and "." parts are skipped.
TEST_F(TemplateTest, ReferencePathsFindTheFirstChildOfEachNameAtEveryLevel) {
  // Numbered parent first, then children in order, the tree is Top 0, A 1, C 2, A 3, B 4, D 5, E
  // 6, x/y 7. "A/B" fails because the search settles on the first A, which has only C, and does
  // not go back to the second. "x/y" fails because the slash splits it into two names.
  auto t = engine::Template::Parse("Paths", R"({"name": "Top", "children": [
      {"name": "A", "children": [{"name": "C"}]},
      {"name": "A", "children": [{"name": "B"}]},
      {"name": "D", "children": [{"name": "E"}]},
      {"name": "x/y"}]})", registry);
  ASSERT_NE(t, nullptr);
  struct Case {
    const char* path;
    const char* found;  // name of the object found, or null for none
  };
  const Case cases[] = {{"", "Top(Clone)"}, {".", "Top(Clone)"}, {"A/C", "C"},     {"./D//E/", "E"},
                        {"D/./E", "E"},    {"A/B", nullptr},     {"x/y", nullptr}, {"D/E/F", nullptr}};
  for (const Case& c : cases) {
    // A path is found as an object's number in the template, not as a pointer; the walk below
    // turns that number back into an object.
    std::optional<std::size_t> number = t->paths().Find(c.path);
    GameObject* root = engine::Instantiate(*t);
    ASSERT_NE(root, nullptr);
    std::vector<GameObject*> order;
    std::vector<GameObject*> open{root};
    while (!open.empty()) {
      GameObject* o = open.back();
      open.pop_back();
      order.push_back(o);
      // Children are pushed last to first, so the first child is popped next and the list comes
      // out parent first, in child order. For "./D//E/" the number is 6, which is E.
      for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) open.push_back(it->get());
    }
    if (c.found) {
      ASSERT_TRUE(number.has_value()) << c.path;
      EXPECT_EQ(order.at(*number)->name(), c.found) << c.path;
    } else {
      EXPECT_FALSE(number.has_value()) << c.path;
    }
    // Each case builds its own tree, so it is removed at once instead of piling up until the test
    // ends.
    engine::DestroyImmediate(root);
  }
  vhtest::LogCapture log;
  // Under a root without a name; a child that is not an object is still an object of that path.
  auto unnamed = engine::Template::Parse("Unnamed", R"({"name": "", "children": [
      {"name": "A", "children": [{"name": "B"}, 7]}]})", registry);
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->paths().Find("A/B"), std::optional<std::size_t>(2));
  // The number 7 in place of a child still takes up a place and goes by the name "GameObject". The
  // order is root 0, A 1, B 2 and this one 3; the leading slash is an empty part and is skipped.
  EXPECT_EQ(unnamed->paths().Find("/A/GameObject"), std::optional<std::size_t>(3));
  // B exists, but two levels down: a name is matched only against direct children.
  EXPECT_EQ(unnamed->paths().Find("B"), std::nullopt);
  auto refs = engine::Template::Parse("Refs", R"({"components": [{"type": "Door", "fields": {"Target": "A/B"}}],
      "children": [{"name": "A"}, {"name": "A", "children": [{"name": "B"}]}]})", registry);
  EXPECT_NE(refs, nullptr);
  // A reference inside a component follows the same first-child rule: the first A has no children,
  // so the B under the second one is not found. The count also makes sure the problem is reported
  // once.
  EXPECT_EQ(log.Count("Template 'Refs', object 'Refs', component 'Door', field 'Target': no object at path 'A/B'"), 1);
}

}  // namespace
