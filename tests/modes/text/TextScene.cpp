/*
 * Builds a playable find-by-word scene for the tests, then drives it by clicks. Start writes and
 * loads the picture bundle, assembles the scene object with its HUD manager, marks and word list,
 * and starts it last. It leaves the scene in played and the mode logic in logic, and the readers
 * and taps go through those two. Before Start, or when the thing asked for is absent, the readers
 * give null or an empty list and the taps do nothing.
 */
#include "tests/modes/text/TextScene.h"

#include <typeindex>

#include "modes/text/NameTextIdTemplate.h"
#include "modes/text/TextRegistration.h"
#include "platform/assets/DataAsset.h"
#include "scene/actor/Actor.h"
#include "scene/hud/HudRegistration.h"
#include "scene/hud/SceneUIManager.h"
#include "scene/root/Scene.h"
#include "tests/support/modes/PuzzleHudJson.h"
#include "tests/support/modes/UntreatedActor.h"

namespace texttest {
namespace {

// The text and its slide-in tween sit on the same node, which is why one node name can serve both
// TagNameText and TagNameTweenRPos in the HUD's fields.
std::string WordNode(int i) {
  const std::string name = "Word" + std::to_string(i);
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextBox"},
      {"type": "TweenRelativePosition", "fields": {"duration": 0.2}}]})";
}

// The fields refer to nodes by name, so the three Word names must match the names WordNode makes
// from 0, 1 and 2. A fourth slot needs an entry in both lists and another child.
std::string HudJson() {
  return R"({"name": "SceneTextWindow", "rect": {}, "components": [{"type": "CanvasGroup"}, {"type": "SceneTextWindow",
      "fields": {"TagNameText": ["Word0", "Word1", "Word2"], "TagNameTweenRPos": ["Word0", "Word1", "Word2"],
                 "TVIconTweenPos": "TV", "HintTweenPos": "Hint", "FinishProgress": "Progress",
                 "ProgressText": "ProgressText", "BubbleNode": "Bubbles"}}],
    "children": [)" + WordNode(0) + ", " + WordNode(1) + ", " + WordNode(2) + ", " + vhtest::PuzzleHudChildrenJson() + "]}";
}

// The layout is stored under kWindowName, the same name Start gives the HUD manager. If the two
// differed, the manager would ask for a window that these settings do not supply.
vhtest::ModeSettings Settings() {
  vhtest::ModeSettings settings;
  settings.sceneWindows = {{vh::SceneTextWindow::kWindowName, HudJson()}};
  return settings;
}

}  // namespace

// Kinds(8, "5") makes eight words, pictures and marks, with totalStar "8", while the mission stays
// at five finds. The picture names follow the kind_variant form, so k0 has the single variant
// text_k0_a and the draw of a variant cannot change the outcome.
TextSceneSpec Kinds(int count, std::string mission) {
  TextSceneSpec spec;
  spec.mission = std::move(mission);
  spec.totalStar = std::to_string(count);
  for (int i = 0; i < count; ++i) {
    const std::string kind = "k" + std::to_string(i);
    spec.words.emplace_back(kind, 500 + i);
    spec.pictures.push_back("text_" + kind + "_a");
    spec.marks.push_back({"Mark" + std::to_string(i), {kind}});
  }
  return spec;
}

// Registration comes before Start, which adds the HUD manager and marks and opens a window whose
// JSON names its components by type.
TextScene::TextScene() : ModePlay(Settings()) {
  vh::RegisterSceneHudComponents(engine::Registry::Default());
  vh::RegisterTextComponents(engine::Registry::Default());
}

// Call it once the stored hints and the advert script are set where a test depends on them. Two
// seconds of game time have already passed when it returns.
vh::SceneTextLogic* TextScene::Start(const TextSceneSpec& spec) {
  vhtest::WriteAssetBundle("scenes_words", spec.pictures);
  scene.LoadBundle("scenes_words");
  auto row = Row({.res = "words", .mission = spec.mission, .totalStar = spec.totalStar, .hint = spec.hint}, 0);
  // No key actors are preset, because the pictures come from the bundle and are placed at the
  // marks. The default HUD manager is switched off since the next lines add one that opens the
  // word window.
  played = scene.Build<vh::SceneTextLogic>({.keyActors = {}, .hudManager = false});
  auto* hud = played->gameObject()->AddComponent<vh::GeneralSceneUIManager>();
  hud->SceneUIWindowName = vh::SceneTextWindow::kWindowName;
  for (const MarkSpec& mark : spec.marks)
    engine::GameObject::CreateUI(mark.name, played->gameObject())->AddComponent<vh::SceneTextMark>()->ImageNameList = mark.kinds;
  auto words = std::make_shared<vh::NameTextIdTemplate>();
  for (const auto& [kind, id] : spec.words) words->NameTextIds.push_back({kind, id});
  // The logic is fetched before the scene starts so that the word list can be attached to it in
  // time.
  logic = played->GetComponent<vh::SceneTextLogic>();
  logic->NameTextIdTemplate.asset = std::make_shared<engine::DataAsset>(
      "words", "NameTextIdTemplate", std::type_index(typeid(vh::NameTextIdTemplate)), words);
  // Everything the logic reads on starting must be in place by now: bundle, marks, HUD window name
  // and word list.
  scene.Start(played, row);
  // The words slide in, and the actors' first find cool-down (1.5 s of game time) has passed.
  scene.game.StepSeconds(2.0);
  return logic;
}

// The cast also gives null when the scene's UI is some other window, so callers need one check for
// both cases.
vh::SceneTextWindow* TextScene::Hud() const { return played ? dynamic_cast<vh::SceneTextWindow*>(played->SceneUI()) : nullptr; }

// A slot without its text component reads -1, which keeps a broken layout apart from an empty
// slot, which reads 0.
std::vector<int> TextScene::Words() const {
  std::vector<int> ids;
  if (vh::SceneTextWindow* hud = Hud())
    for (const auto& text : hud->TagNameText) ids.push_back(text ? text->TextId() : -1);
  return ids;
}

// Null covers a kind that got no mark as well as a mark that holds no actor now.
vh::Actor* TextScene::Picture(const std::string& kind) const {
  vh::SceneTextMark* mark = logic ? logic->MarkOf(kind) : nullptr;
  return mark ? mark->Actor.get() : nullptr;
}

// A kind without a picture is passed over silently, so a test that relies on the tap has to check
// its effect or the picture first. The click goes to the actor's click area, not to the actor's
// own object.
void TextScene::Tap(const std::string& kind) {
  if (vh::Actor* actor = Picture(kind)) vhtest::Click(actor->ClickArea->gameObject());
}

void TextScene::HintTap() {
  if (vh::SceneTextWindow* hud = Hud()) vhtest::Click(hud->HintButton());
}

}  // namespace texttest
