#include "tests/support/modes/ModePlay.h"

#include <utility>
#include <vector>

#include "core/config/GameSetting.h"
#include "core/events/GlobalEventName.h"
#include "modes/windows/ModeWindowsRegistration.h"
#include "core/resources/ResourceManager.h"
#include "platform/device/Application.h"
#include "scene/effects/EffectsRegistration.h"
#include "scene/root/Scene.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

namespace {

// The name goes into the JSON without escaping, so it must not hold quotes or backslashes; the
// same is true of the other builders that take a name.
std::string TextNode(const std::string& name) {
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "Text"}]})";
}

// The children are pasted between the brackets as they are: none gives an empty array, and several
// must already be joined with commas.
std::string ButtonNode(const std::string& name, const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "DynamicEventGameObject"}], "children": [)" +
         children + "]}";
}

// Serves both TimeoutWindow and NewTimeoutWindow: the component type is the same and only the
// object name differs. Field values are paths below the window, so "Ad/Label" is the label inside
// the Ad button. kUrgent is written as the number 10.000000, which keeps the template and the
// tests on one value.
std::string CountdownJson(const std::string& name) {
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "TimeoutWindow", "fields": {
      "AdButton": "Ad", "HintButton": "Hint", "AdTimeText": "Ad/Label", "TimeText": "Time", "TextEffect": "Effect",
      "Urgent": )" + std::to_string(ModePlay::kUrgent) + R"(, "DecreaseImage": "Decrease", "HintImage": "HintTip"}}],
    "children": [)" + ButtonNode("Ad", TextNode("Label")) + ", " + ButtonNode("Hint") + ", " + TextNode("Time") + ", " +
         TextNode("Effect") + R"(, {"name": "Decrease", "rect": {}}, {"name": "HintTip", "rect": {}}]})";
}

// Each field value has to match the name of a child node made below it, so rename the two
// together.
std::string FailedJson() {
  return R"({"name": "FailedWindow", "rect": {}, "components": [{"type": "FailedWindow", "fields": {
      "ExitButton": "Exit", "AdvertisementButton": "Advert"}}], "children": [)" +
         ButtonNode("Exit") + ", " + ButtonNode("Advert") + "]}";
}

std::string MiniMenuJson() {
  return R"({"name": "SetupMenuWindowMini", "rect": {}, "components": [{"type": "SetupMenuWindowMini", "fields": {
      "ExitButton": "Exit", "BackButton": "Back"}}], "children": [)" +
         ButtonNode("Exit") + ", " + ButtonNode("Back") + "]}";
}

// Coin and Pop start inactive; the other nodes leave "active" out.
std::string CoinGameJson() {
  return R"({"name": "GamePlayWindow", "rect": {}, "components": [{"type": "GamePlayWindow", "fields": {
      "GamePlay": "Play", "GameOver": "Over", "Num": "Num", "EffectNode": "Effects", "CoinEffect": "Coin",
      "Tips": "Tips", "PopTextNode": "Pops", "GetText": "Pop"}}],
    "children": [)" + ButtonNode("Play") + R"(, {"name": "Over", "rect": {}}, )" + TextNode("Num") +
         R"(, {"name": "Effects", "rect": {}}, {"name": "Coin", "active": false, "rect": {}},
         {"name": "Tips", "rect": {}}, {"name": "Pops", "rect": {}}, {"name": "Pop", "active": false, "rect": {}}]})";
}

// The Add button has a component of its own, yet its AddTimeText path is "Add/Label" and not
// "Label": paths start at the window root even for components on a child.
std::string TimerJson() {
  return R"({"name": "TimerWindow", "rect": {}, "components": [{"type": "TimerWindow", "fields": {
      "AddTimeButton": "Add", "HintButton": "Hint", "TimeText": "Time", "TextEffect": "Effect",
      "AccumText1": "Whole", "AccumText2": "Hundredths"}}],
    "children": [{"name": "Add", "rect": {}, "components": [{"type": "DynamicEventGameObject"},
                  {"type": "TimerWindow_AddTimeButton", "fields": {"AddTimeText": "Add/Label"}}], "children": [)" +
         TextNode("Label") + "]}, " + ButtonNode("Hint") + ", " + TextNode("Time") + ", " + TextNode("Effect") + ", " +
         TextNode("Whole") + ", " + TextNode("Hundredths") + "]}";
}

// Title carries a LanguageTextBox beside its Text, so it is written out here instead of coming
// from TextNode, which adds only a Text.
std::string MenuJson() {
  return R"({"name": "SetupMenuWindow", "rect": {}, "components": [{"type": "SetupMenuWindow", "fields": {
      "ExitButton": "Exit", "BackButton": "Back", "TitleTextbox": "Title", "ImageCompleted": "Done",
      "ImageImcomplete": "Open"}}],
    "children": [)" + ButtonNode("Exit") + ", " + ButtonNode("Back") +
         R"(, {"name": "Title", "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextBox"}]},
         {"name": "Done", "rect": {}}, {"name": "Open", "rect": {}}]})";
}

std::string PaymentJson() {
  return R"({"name": "TimeLogicAdWhenEndWindow", "rect": {}, "components": [{"type": "TimeLogicAdWhenEndWindow",
      "fields": {"NoButton": "No", "AdButton": "Ad"}}], "children": [)" + ButtonNode("No") + ", " + ButtonNode("Ad") + "]}";
}

// The picture actor the word and endless scenes make: one tap finds it; its picture fades.
constexpr const char* kEndlessActorJson = R"({"name": "actor_endless", "rect": {"sizeDelta": [100, 100]},
  "components": [{"type": "FoundClick"},
                 {"type": "Actor", "fields": {"ValidBodyPartCount": 1, "BodyPart": ["Body"], "ClickArea": "Area"}}],
  "children": [{"name": "Body", "rect": {}, "components": [{"type": "Image"}, {"type": "TweenScale"}, {"type": "TweenAlpha"}]},
               {"name": "Area", "rect": {}, "components": [{"type": "ClickArea"}]}]})";

}  // namespace

ModePlay::ModePlay(const ModeSettings& settings, const std::string& extraSheets) {
  engine::Registry& registry = engine::Registry::Default();
  vh::RegisterModeWindowComponents(registry);
  vh::RegisterSceneEffectsComponents(registry);
  // The harness is built before this body runs and has its own form of this group. It is released,
  // written again with the extra templates and then loaded, in that order, so that the new content
  // is what the scene gets.
  scene.resources->ReleaseAssetBundle(vh::Scene::kGlobalSceneGroup);
  scene.WriteBundle(vh::Scene::kGlobalSceneGroup,
                    {{vh::Scene::kFoundKeyEffect, SceneHarness::kFoundKeyEffectJson},
                     {"HintKeyEffect", R"({"name": "HintKeyEffect", "rect": {}, "components": [{"type": "HintKeyEffect"}]})"},
                     {"FoundMark", R"({"name": "FoundMark", "rect": {}})"},
                     {"NewbieFiger", R"({"name": "NewbieFiger", "rect": {}})"},
                     {"actor_endless", kEndlessActorJson}});
  scene.LoadBundle(vh::Scene::kGlobalSceneGroup);
  RegisterParamWindow(registry);
  // The list of openings is static and would otherwise still hold the windows of an earlier test,
  // which would upset Opened and MessageIds.
  ParamWindow::Opened().clear();
  // Reachability is application-wide too, so an offline setting from an earlier test is undone
  // here.
  SetReachable(true);
  std::vector<std::pair<std::string, std::string>> sceneWindows{{"TimeoutWindow", CountdownJson("TimeoutWindow")},
                     {"NewTimeoutWindow", CountdownJson("NewTimeoutWindow")},
                     {"FailedWindow", FailedJson()},
                     {"TimerWindow", TimerJson()},
                     {"SetupMenuWindow", MenuJson()},
                     {"TimeLogicAdWhenEndWindow", PaymentJson()},
                     {"AllFoundOutWindow", R"({"name": "AllFoundOutWindow", "rect": {}, "components": [{"type": "AllFountOutWindow"}]})"},
                     {"SetupMenuWindowMini", MiniMenuJson()},
                     {"FrequentlyClickWindow", ParamWindowJson("FrequentlyClickWindow")},
                     {"MoonAwardWindow", ParamWindowJson("MoonAwardWindow")},
                     {"Circle2AwardWindow", ParamWindowJson("Circle2AwardWindow")},
                     {"SurvivalMoonAwardWindow", ParamWindowJson("SurvivalMoonAwardWindow")},
                     {"ThanosGloves", R"({"name": "ThanosGloves", "rect": {}, "components": [{"type": "DecreaseEffect"}]})"}};
  // Added to the same list before the write, because the bundle is written once with all its
  // templates.
  sceneWindows.insert(sceneWindows.end(), settings.sceneWindows.begin(), settings.sceneWindows.end());
  scene.WriteBundle("ui_scenespritelist", sceneWindows);
  scene.WriteBundle("ui_global", {{"GamePlayWindow", CoinGameJson()},
                                  {"MsgBox", ParamWindowJson("MsgBox")},
                                  {"FadeMask", R"({"name": "FadeMask", "rect": {}, "components": [{"type": "FadeMaskUI"}]})"}});
  // Loaded as the game loads its global group at start (the fade masks are made from it directly).
  scene.LoadBundle("ui_global");
  scene.WriteBundle("ui_awardpopup", {{"GoldAwardWindow", ParamWindowJson("GoldAwardWindow")}});
  std::string values;
  // Each pair starts with a comma since it follows ShowIconTextTime: key "A" with value "5" adds ,
  // "A": "5" to the sheet.
  for (const auto& [key, value] : settings.settingValues) values += R"(, ")" + key + R"(": ")" + value + R"(")";
  // Numbers are written as strings, as the sheet's other values are: a happyCoinTime of 3 becomes
  // "3.000000" and a gamePlayCoinNum of 30 becomes "30".
  const std::string sheets = R"("Setting": {"HappyCoinTime": ")" + std::to_string(settings.happyCoinTime) +
                             R"(", "HappyCoinWaitEndTime": ")" + std::to_string(settings.happyCoinWaitEndTime) +
                             R"(", "GamePlayCoinNum": ")" + std::to_string(settings.gamePlayCoinNum) + R"(", "ShowIconTextTime": "0.5")" +
                             values + "}";
  // extraSheets holds further members of the table object, such as "Name": {...}, without outer
  // braces; the comma is added only when there are some, as a trailing one would break the JSON.
  scene.InstallTable("{" + sheets + (extraSheets.empty() ? "" : ", " + extraSheets) + "}");
  // Comes after InstallTable, so that the Setting sheet is in place when Initial runs.
  engine::GameObject::Create("Settings")->AddComponent<vh::GameSetting>()->Initial();
}

void ModePlay::SetReachable(bool reachable) {
  engine::Application::SetInternetReachability(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
}

std::shared_ptr<vh::SceneInfo> ModePlay::Row(RowSpec spec, int limitedTime) {
  auto row = scene.Row(spec);
  // Set after the harness has made the row, so this limit replaces whatever the row came with.
  row->LimitedTime = limitedTime;
  return row;
}

void ModePlay::GroundClick() {
  // Does nothing until Play has set played.
  if (played) played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_SceneGroundClick);
}

std::vector<int> ModePlay::MessageIds() const {
  std::vector<int> ids;
  for (const ParamWindow::Opening& opening : ParamWindow::Opened())
    if (opening.first == "MsgBox")
      if (const int* id = vh::ParamAt<int>(opening.second, 0)) ids.push_back(*id);
  return ids;
}

int ModePlay::Opened(const std::string& name) {
  int count = 0;
  for (const ParamWindow::Opening& opening : ParamWindow::Opened()) count += opening.first == name ? 1 : 0;
  return count;
}

engine::GameObject* ModePlay::Window(const std::string& name) const {
  vh::WindowStack* stack = scene.windows->ActiveWindowStack();
  if (!stack) return nullptr;
  for (const auto& entry : stack->Stack())
    if (entry.mWindowInstantiate) {
      engine::GameObject* object = entry.mWindowInstantiate->gameObject();
      // The name is compared whole, with or without "(Clone)", because some template names begin
      // with another one: a search by prefix for SetupMenuWindow would also find
      // SetupMenuWindowMini.
      if (object->name() == name || object->name() == name + "(Clone)") return object;
    }
  return nullptr;
}

void Click(vh::DynamicEventGameObject* button) {
  if (!button) return;
  engine::PointerEventData data;
  // Press and click go out in the order of a real tap and share one event object. No release is
  // sent.
  button->OnPointerDown(data);
  button->OnPointerClick(data);
}

void Click(engine::GameObject* object) {
  // If Get returns null, the other overload ignores it, so a control that was not found makes the
  // click do nothing; tests should check the effect and not just the call.
  if (object) Click(vh::DynamicEventGameObject::Get(object));
}

}  // namespace vhtest
