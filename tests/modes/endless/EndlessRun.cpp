/*
 * Builds the endless-mode scenes the tests play and gives them short helpers to act and look. JSON
 * templates, settings, catalogue rows and tag tables are made in memory; EndlessScene puts them in
 * place, then EndlessRun or SpecialScene builds a round on them, adds its slots and starts it.
 * Both set tagPlay, which Slot and Targets read without a null check, so these helpers work only
 * after a derived constructor has run. Tap and KeyActor go through Slot, while Popups and the Hud
 * methods read the played scene's UI.
 */
#include "tests/modes/endless/EndlessRun.h"

#include <map>

#include "core/config/TableManager.h"
#include "core/resources/ResourceManager.h"
#include "modes/endless/EndlessRegistration.h"
#include "scene/actor/Actor.h"
#include "scene/actor/ClickArea.h"
#include "scene/hud/SceneUIManager.h"
#include "scene/root/ActorTag.h"
#include "scene/root/Scene.h"
#include "scene/tips/TipsRegistration.h"
#include "tests/support/MemoryTableSource.h"

namespace endlesstest {

namespace {

// Every actor carries its own name as a tag (no text id: never a target) and a colour.
constexpr const char* kEndlessMode = R"({"EndlessMode": {"7": [
    {"ActorName": "fox", "Tag": "fox,red"}, {"ActorName": "owl", "Tag": "owl,blue"}, {"ActorName": "frog", "Tag": "frog,green"},
    {"ActorName": "crab", "Tag": "crab,red,blue"}, {"ActorName": "bee", "Tag": "bee,red"}]}})";
// Only the three colours have rows, so a run on this set has at most three different targets to
// draw. Their ids stay above 1 because a tag with text id 0 or 1 is not drawable.
constexpr const char* kActorTags = R"({"ActorTag": [{"TagName": "red", "TextId": 3001}, {"TagName": "blue", "TextId": 3002},
    {"TagName": "green", "TextId": 3003}]})";

// Field values such as Body and Area name child objects, so a child and the field pointing at it
// must be renamed together. The click area is a child of its own, which lets tests see it inactive
// while the actor stays.
constexpr const char* kEndlessActorJson = R"({"name": "actor_endless", "rect": {"sizeDelta": [100, 100]},
  "components": [{"type": "FoundClick"},
                 {"type": "Actor", "fields": {"ValidBodyPartCount": 1, "BodyPart": ["Body"], "ClickArea": "Area"}}],
  "children": [{"name": "Body", "rect": {}, "components": [{"type": "Image"}, {"type": "TweenScale"}, {"type": "TweenAlpha"}]},
               {"name": "Area", "rect": {}, "components": [{"type": "ClickArea"}]}]})";

// The name is pasted in unescaped, so it must not hold quotes or backslashes.
std::string Text(const std::string& name) { return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "Text"}]})"; }
std::string Box(const std::string& name) {
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextBox"}]})";
}
// The children string lands as it is between the array brackets: pass whole JSON objects parted by
// commas, with no comma at the end. The empty default gives an empty array.
std::string Button(const std::string& name, const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "DynamicEventGameObject"}, {"type": "Image"}], "children": [)" +
         children + "]}";
}
// Builds Tag0 to Tag2 with a Count and a Name below each. TagFields refers to these by path, so
// the two functions must agree on names and number.
std::string Places() {
  std::string places;
  // The separator goes before each place but the first, which keeps the joined list valid inside
  // an array.
  for (int i = 0; i < 3; ++i)
    places += std::string(i ? ", " : "") + R"({"name": "Tag)" + std::to_string(i) + R"(", "rect": {}, "children": [)" + Text("Count") +
              ", " + Box("Name") + "]}";
  return places;
}
// Gives a bare run of fields without braces, so that each HUD can add its own after a comma. TV
// and Found are not among the places; the HUD templates must supply them as children.
std::string TagFields() {
  return R"("TagObject": ["Tag0", "Tag1", "Tag2"], "TagCountText": ["Tag0/Count", "Tag1/Count", "Tag2/Count"],
      "TagNameText": ["Tag0/Name", "Tag1/Name", "Tag2/Name"], "TVIconTweenPos": "TV", "FoundActorCountText": "Found")";
}

}  // namespace

// Each pair holds a template's name and its JSON.
std::vector<std::pair<std::string, std::string>> EndlessWindows() {
  // The order in HintButtons and HintCountTexts counts: index 0 is Hint and index 1 is Half, and
  // the tests read their counts by index.
  const std::string timer = R"({"name": "EndlessTimerWindow", "rect": {}, "components": [{"type": "CanvasGroup"}, {"type": "EndlessTimerWindow", "fields": {
      "AddTimeButton": "Add", "HintButtons": ["Hint", "Half"], "HintCountTexts": ["Hint/Count", "Half/Count"],
      "TimeText": "Time", "TextEffect": "Effect"}}],
    "children": [{"name": "Add", "rect": {}, "components": [{"type": "DynamicEventGameObject"},
                  {"type": "TimerWindow_AddTimeButton", "fields": {"AddTimeText": "Add/Label"}}], "children": [)" +
                            Text("Label") + "]}, " + Button("Hint", Text("Count")) + ", " + Button("Half", Text("Count")) + ", " +
                            Text("Time") + ", " + Text("Effect") + "]}";
  const std::string tv = R"({"name": "TV", "rect": {}, "components": [{"type": "DynamicEventGameObject"}, {"type": "TweenRelativePosition"}]})";
  const std::string hud = R"({"name": "EndlessTagCountWindow", "rect": {}, "components": [{"type": "EndlessTagCountWindow", "fields": {)" +
                          TagFields() + R"(, "HistoryTopCountText": "Best", "BubbleNode": "Bubbles", "IsHUD": true}}],
    "children": [)" + Places() + ", " + tv + ", " + Text("Found") + ", " + Box("Best") +
                          R"(, {"name": "Bubbles", "rect": {}}]})";
  // Shares places, TV and Found with the other HUD, but has a list of five moons where that one
  // has the best count and the bubble node.
  const std::string special = R"({"name": "SpecialEndlessTagCountWindow", "rect": {}, "components": [{"type": "SpecialEndlessTagCountWindow", "fields": {)" +
                              TagFields() + R"(, "MoonList": "Moons", "IsHUD": true}}],
    "children": [)" + Places() + ", " + tv + ", " + Text("Found") +
                              R"(, {"name": "Moons", "rect": {}, "children": [{"name": "m1", "rect": {}}, {"name": "m2", "rect": {}},
       {"name": "m3", "rect": {}}, {"name": "m4", "rect": {}}, {"name": "m5", "rect": {}}]}]})";
  const std::string combo = R"({"name": "SceneComboWindow", "rect": {}, "components": [{"type": "SceneComboWindow",
      "fields": {"Cg": "Combo", "ComboCount": "Combo/Count", "TimeSlider": "Bar"}}],
    "children": [{"name": "Combo", "rect": {}, "components": [{"type": "CanvasGroup"}], "children": [)" + Text("Count") + R"(]},
                 {"name": "Bar", "rect": {}, "components": [{"type": "Slider"}]}]})";
  // The root's name matters: Popups finds texts by the prefix ShowText. The half-second fade lets
  // a test step two seconds and expect no popup left.
  const std::string popup = R"({"name": "ShowText", "rect": {}, "components": [{"type": "Text"}, {"type": "TweenAlpha", "fields": {"duration": 0.5}}]})";
  const std::string ready = R"({"name": "EndlessReadyWindow", "rect": {}, "components": [{"type": "EndlessReadyWindow", "fields": {
      "TextBox": ["Line0", "Line1", "Line2"], "PressToContinue": "Continue", "Background": "Background", "TipsTime": 1.0}}],
    "children": [)" + Box("Line0") + ", " + Box("Line1") + ", " + Box("Line2") + R"(, {"name": "Continue", "rect": {}},
                 {"name": "Background", "rect": {}, "components": [{"type": "DynamicEventGameObject"}]}]})";
  return {{"EndlessReadyWindow", ready}, {"EndlessTimerWindow", timer}, {"EndlessTagCountWindow", hud}, {"SpecialEndlessTagCountWindow", special},
          {"SceneComboWindow", combo}, {"ShowText", popup}};
}

namespace {

vhtest::RunSettings Settings(const RunSpec& spec) {
  vhtest::RunSettings settings;
  // The tests' expected numbers come from here: a find adds 5 seconds, a combo find 8, a wrong tap
  // costs 3, and the two hint counts start at 2 and 1.
  settings.values = {{"EndlessCorrectClickTime", "5"}, {"EndlessWrongClickTime", "3"}, {"EndlessPropHintCount", "2"},
                     {"EndlessPropHalfCount", "1"},    {"EndlessPropExtraTimeCount", "2"}, {"EndlessComboClickTime", "2"},
                     {"EndlessComboClickAddTime", "8"}, {"ActivtyAwardExpLimit", "1000"}};
  // The spec's pairs are appended after the defaults; nothing is replaced at this point.
  settings.values.insert(settings.values.end(), spec.settings.begin(), spec.settings.end());
  settings.sceneWindows = EndlessWindows();
  // The main row carries award and mission and gets 0 where the other two rows get the limited
  // time.
  auto main = vhtest::RunCatalogue::Row(kMain, "endlessmode", 0, spec.baseAward);
  main["Mission"] = spec.mission;
  auto sub = vhtest::RunCatalogue::Row(kSub, "endlessgarden", spec.limitedTime);
  // Must match the key of the set in kEndlessMode, here and on the special row.
  sub["EndlessId"] = 7;
  auto special = vhtest::RunCatalogue::Row(SpecialScene::kSceneId, "specialendless", spec.limitedTime);
  special["EndlessId"] = 7;
  settings.mainRows = {main, sub, special};
  // Links the main scene to its sub scene, 43 to "431"; the target is written as text.
  settings.relations = {{kMain, std::to_string(kSub)}};
  return settings;
}

}  // namespace

// The base is built before mSpec exists, so Settings works on the parameter. The components are
// registered and the tables loaded here, before a derived constructor builds a scene that uses
// them.
EndlessScene::EndlessScene(const RunSpec& spec) : RunPlay(Settings(spec)), mSpec(spec) {
  vh::RegisterEndlessComponents(engine::Registry::Default());
  vh::RegisterSceneTipsComponents(engine::Registry::Default());
  // The global scene bundle again, with the picture actor the slots make.
  scene.resources->ReleaseAssetBundle(vh::Scene::kGlobalSceneGroup);
  // Written between release and load, so that the load picks up the new contents with the endless
  // actor template.
  scene.WriteBundle(vh::Scene::kGlobalSceneGroup,
                    {{vh::Scene::kFoundKeyEffect, vhtest::SceneHarness::kFoundKeyEffectJson},
                     {"HintKeyEffect", R"({"name": "HintKeyEffect", "rect": {}, "components": [{"type": "HintKeyEffect"}]})"},
                     {"FoundMark", R"({"name": "FoundMark", "rect": {}})"},
                     {"NewbieFiger", R"({"name": "NewbieFiger", "rect": {}})"},
                     {vh::ActorTag::kEndlessActorTemplate, kEndlessActorJson}});
  scene.LoadBundle(vh::Scene::kGlobalSceneGroup);
  engine::GameObject::Create("EndlessTables")
      ->AddComponent<vh::TableManager>(std::make_unique<vhtest::MemoryTableSource>(
          std::map<std::string, std::string>{{"Scene", kEndlessMode}, {"Table", kActorTags}}))
      ->Initial();
}

void EndlessScene::AddSlots() {
  for (const std::string& actor : mSpec.slots) {
    // The slot_ prefix is what Slot searches for. The name comes from the spec and so stays the
    // same when the slot's actor is replaced.
    auto* slot = engine::GameObject::CreateUI("slot_" + actor, played->ActorsNode.get())->AddComponent<vh::ActorTag>();
    // An actor's own name is a tag no other row carries, so the rule fits one actor: slot fox can
    // only take the row "fox,red". A refill therefore brings the same actor name back, and tests
    // can ask for it again.
    slot->RequireTag = {actor};
    slot->Tag = {actor};
  }
}

EndlessRun::EndlessRun(const RunSpec& spec) : EndlessScene(spec) {
  // Must exist before PlayRound, whose setup callback hands it to the logic. It is shared, so
  // tests can read and preset the run's counts through it.
  data = std::make_shared<vh::EndlessData>(kMain, kRefresh);
  logic = PlayRound<vh::SceneEndlessTimeLogic>(
      [this](vh::SceneEndlessTimeLogic& run) {
        // The HUD manager and the slots are added before ModeSceneInitial. The fixture's own
        // manager is switched off below, as this one takes its place.
        played->gameObject()->AddComponent<vh::SceneTagCountManager>();
        AddSlots();
        tagPlay = &run.Play();
        run.ModeSceneInitial(data);
      },
      {}, spec.limitedTime, {.keyActors = {}, .hudManager = false});
}

SpecialScene::SpecialScene(const RunSpec& spec, const std::string& totalStar, int correct) : EndlessScene(spec) {
  row = Row({.id = kSceneId, .res = "specialendless", .mission = spec.mission, .totalStar = totalStar,
             .type = vh::SceneInfo::SceneType::SpecialEndless},
            spec.limitedTime);
  played = scene.Build<vh::SceneTimeSpecialEndlessLogic>({.keyActors = {}, .hudManager = false});
  played->gameObject()->AddComponent<vh::SceneSpecialEndlessTagCountManager>();
  AddSlots();
  logic = played->GetComponent<vh::SceneTimeSpecialEndlessLogic>();
  // Set between build and start, so the scene already starts with the test's seconds per find.
  logic->EndlessCorrectClickTime = correct;
  tagPlay = &logic->Play();
  scene.Start(played, row);
}

// Null before a scene is played, and also when the scene's UI is of another type.
vh::SpecialEndlessTagCountWindow* SpecialScene::Hud() const {
  return played ? dynamic_cast<vh::SpecialEndlessTagCountWindow*>(played->SceneUI()) : nullptr;
}

vh::EndlessTagCountWindow* EndlessRun::Hud() const {
  return played ? dynamic_cast<vh::EndlessTagCountWindow*>(played->SceneUI()) : nullptr;
}

vh::Actor* EndlessScene::Slot(const std::string& actor) const {
  for (const auto& slot : tagPlay->Slots())
    if (slot && slot->gameObject()->name() == "slot_" + actor) return slot->Actor();
  // An unknown name and a slot without an actor both end in null, so callers can't tell them
  // apart.
  return nullptr;
}

// Does nothing when the slot is empty or unknown, so a test that needs the tap should first assert
// that there is an actor.
void EndlessScene::Tap(const std::string& actor) {
  if (vh::Actor* tapped = Slot(actor)) vhtest::Click(tapped->ClickArea->gameObject());
}

// Copies the tags and drops the wanted counts, so the result stays valid when a tap changes the
// targets.
std::vector<std::string> EndlessScene::Targets() {
  std::vector<std::string> tags;
  for (const auto& [tag, wanted] : tagPlay->Targets().Entries()) tags.push_back(tag);
  return tags;
}

// Picks the first match in the spec's order and gives an empty string when none fits. Targets
// change with a find, so ask again before each tap.
std::string EndlessScene::KeyActor(bool key) {
  for (const std::string& actor : mSpec.slots)
    if (vh::Actor* shown = Slot(actor); shown && shown->IsKey == key) return actor;
  return {};
}

// The countdown is already running when this returns, so a test with a short limit has less than
// its full time left.
void EndlessScene::PastStart() { scene.game.StepSeconds(4.5); }

// Matches by prefix, so an instance with something added to its name is still found. The texts
// come in the order the search meets them.
std::vector<std::string> EndlessScene::Popups() const {
  std::vector<std::string> texts;
  if (auto* hud = played ? dynamic_cast<vh::TagCountWindowBase*>(played->SceneUI()) : nullptr)
    for (engine::Text* text : hud->gameObject()->GetComponentsInChildren<engine::Text>())
      if (text->gameObject()->name().starts_with("ShowText")) texts.push_back(text->text());
  return texts;
}

}  // namespace endlesstest
