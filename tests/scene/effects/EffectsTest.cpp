/*
 * Checks the effects shown over a scene: the hint marker with its arrow line, the radar marker,
 * effects shown by name, the decrease callbacks, the hint button's label and the effect templates
 * of the content. The fixture writes small templates into the global scene bundle, starts a scene
 * with its HUD, and gives the arrow a hint button to start from. Tests show an effect, send an
 * event or destroy something, then step the game, because following, destruction and the finished
 * report take effect during a step. The last test leaves the fixture aside and loads the built
 * bundle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "core/resources/ResourceManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleAssetResolver.h"
#include "platform/builtins/AnimRegistration.h"
#include "platform/builtins/TweenRegistration.h"
#include "platform/io/Files.h"
#include "platform/ui/UiRegistration.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Template.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "scene/effects/DecreaseEffect.h"
#include "scene/effects/EffectManager.h"
#include "scene/effects/EffectsRegistration.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/effects/RadarEffect.h"
#include "scene/hud/HintButtonDisplay.h"
#include "scene/hud/HudRegistration.h"
#include "scene/logic/SceneLogicBase.h"
#include "scene/root/FoundKeyEffect.h"
#include "scene/root/RootRegistration.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/SceneHarness.h"

namespace {

using vh::GlobalEventName;

// Also the tolerance of the time checks: durations are tested some steps before and after their
// end, not on it.
constexpr double kDt = 0.01;

class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() {
    // The component types have to be registered before the bundle's templates, which name them,
    // are used.
    vh::RegisterSceneEffectsComponents(engine::Registry::Default());
    // Whatever is loaded under this group is dropped first, so the templates written below are the
    // ones the effects find.
    harness.resources->ReleaseAssetBundle(vh::Scene::kGlobalSceneGroup);
    harness.WriteBundle(vh::Scene::kGlobalSceneGroup,
                        {{vh::Scene::kFoundKeyEffect, vhtest::SceneHarness::kFoundKeyEffectJson},
                         {"HintKeyEffect", R"({"name": "HintKeyEffect", "rect": {}, "components": [{"type": "HintKeyEffect"}]})"},
                         {"RadarEffect", R"({"name": "RadarEffect", "rect": {}, "components": [{"type": "RadarEffect"}]})"},
                         {"ArrowTextureLine", R"({"name": "ArrowTextureLine", "components": [{"type": "LineRenderer"},
                           {"type": "TextureLine", "fields": {"Tile": 3, "Width": 0.5}}]})"},
                         {"FoundMark", R"({"name": "FoundMark", "rect": {}})"}});
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(harness.LoadBundle(vh::Scene::kGlobalSceneGroup));
    scene = harness.Build<vh::SceneLogicBase>({});
    harness.Start(scene, harness.Row({}));
    hud = harness.Hud(scene);
    hintButton = engine::GameObject::CreateUI("HintButton", hud->gameObject());
    // Away from the actors, so the two ends of the arrow line can be told apart.
    hintButton->transform()->SetPosition({-400, -800, 0});
  }

  // A marker on key_a placed as the logics place it, counting its reports.
  vh::HintKeyEffect* Mark(bool arrow = true) {
    vh::Actor* actor = harness.ActorNamed(scene, "key_a");
    // Without the arrow a null start is passed. The callback adds to a fixture counter, so a test
    // can add up the reports of several markers in a row.
    return vh::HintKeyEffect::Show(actor->transform(), scene->SelectedActorsNode->transform(),
                                   arrow ? hintButton->transform() : nullptr, [this] { ++finished; });
  }
  void Run(double seconds) { harness.game.StepSeconds(seconds, kDt); }

  // Declared before the harness, so it is built first and destroyed last.
  vhtest::LogCapture log;
  vhtest::SceneHarness harness;
  vh::Scene* scene = nullptr;
  vhtest::FakeSceneUI* hud = nullptr;
  engine::GameObject* hintButton = nullptr;
  int finished = 0;
};

TEST_F(EffectsTest, AMarkerFollowsALiveTargetAndStaysWhereItWasWhenTheTargetGoes) {
  vh::Actor* actor = harness.ActorNamed(scene, "key_a");
  actor->transform()->SetPosition({100, 200, 0});
  vh::HintKeyEffect* marker = Mark();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->transform()->parent(), scene->SelectedActorsNode->transform());
  // Checked before any step: Show places the marker itself and does not wait for its first update.
  EXPECT_EQ(marker->transform()->position(), (engine::Vector3{100, 200, 0}));
  EXPECT_EQ(marker->MarkerScene(), scene);
  actor->transform()->SetPosition({150, 260, 0});
  harness.game.Step(kDt);
  EXPECT_EQ(marker->transform()->position(), (engine::Vector3{150, 260, 0}));
  engine::Destroy(actor->gameObject());
  harness.game.Step(kDt);
  // A second step after the target has gone shows that the marker keeps its last place, not just
  // for the frame of the destruction. Losing the target is no finish, so nothing is reported.
  harness.game.Step(kDt);
  EXPECT_EQ(marker->transform()->position(), (engine::Vector3{150, 260, 0}));
  EXPECT_EQ(finished, 0);
}

TEST_F(EffectsTest, TheArrowLineRunsFromTheHintButtonToTheMarkerWithItsPatternMovingInGameTime) {
  vh::HintKeyEffect* marker = Mark();
  vh::TextureLine* line = marker->Line();
  ASSERT_NE(line, nullptr);
  // The line hangs under the button but points at the marker, so it has two possible ends of life:
  // with the HUD, or with the marker as tested below.
  EXPECT_EQ(line->transform()->parent(), hintButton->transform());
  EXPECT_EQ(line->Target.get(), marker->transform());
  Run(0.5);
  engine::LineRenderer* renderer = line->LineRenderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_FLOAT_EQ(renderer->startWidth, 0.5f);
  // Tile 3 and Width 0.5 come from the fixture's template, so this also shows that the fields
  // reach the renderer.
  EXPECT_EQ(renderer->material().GetTextureScale("_MainTex"), (engine::Vector2{3, 1}));
  EXPECT_EQ(renderer->GetPosition(0), (engine::Vector3{-400, -800, 0}));
  EXPECT_EQ(renderer->GetPosition(1), marker->transform()->position());
  // The tolerance is one step of movement, 2 x 0.01 = 0.02, plus a little for rounding.
  EXPECT_NEAR(renderer->material().GetTextureOffset("_MainTex").x, 1.0f, 0.021f);  // 2 units/s over 0.5 s
  engine::Destroy(marker->gameObject());
  // The reference can still be taken here because Destroy waits for the next step. After that step
  // it reads false, which shows that the marker took its line along.
  engine::Ref<vh::TextureLine> gone(line);
  harness.game.Step(kDt);
  EXPECT_FALSE(gone);
}

TEST_F(EffectsTest, TheFinishedReportRunsOnceWhateverRemovesTheMarker) {
  // Removed by the logic on a find, by the next actor tap, by its delay.
  vh::HintKeyEffect* found = Mark();
  engine::Destroy(found->gameObject());
  harness.game.Step(kDt);
  EXPECT_EQ(finished, 1);

  vh::HintKeyEffect* tapped = Mark();
  tapped->SetDestroyByActorClick();
  // The tap is on key_b although the marker sits on key_a: a tap on another actor removes it too.
  scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_ActorClick, harness.ActorNamed(scene, "key_b"));
  harness.game.Step(kDt);
  // The second tap finds no marker, and the count must stay at one report for it.
  scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_ActorClick, harness.ActorNamed(scene, "key_b"));
  harness.game.Step(kDt);
  EXPECT_EQ(finished, 2);

  vh::HintKeyEffect* delayed = Mark(false);
  delayed->SetDelayDestroy(1.0f);
  // Both ways of removal are armed at once. The delay wins here, between 0.9 s and 1.1 s, and the
  // tap sent afterwards must not report again.
  delayed->SetDestroyByActorClick();
  Run(0.9);
  EXPECT_EQ(finished, 2);
  Run(0.2);
  EXPECT_EQ(finished, 3);
  // Its tap handler went with it.
  scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_ActorClick, harness.ActorNamed(scene, "key_b"));
  EXPECT_EQ(finished, 3);
}

TEST_F(EffectsTest, AtTeardownTheMarkerReportsOnceAndTouchesNoDestroyedHud) {
  engine::Ref<vhtest::FakeSceneUI> hudRef(hud);
  // One entry for each report, holding whether the HUD still existed then. A single list checks
  // both the number of reports and their moment.
  std::vector<bool> hudAlive;
  vh::Actor* actor = harness.ActorNamed(scene, "key_a");
  vh::HintKeyEffect* marker = vh::HintKeyEffect::Show(actor->transform(), scene->SelectedActorsNode->transform(),
                                                      hintButton->transform(), [&hudAlive, hudRef] { hudAlive.push_back(static_cast<bool>(hudRef)); });
  marker->SetDestroyByActorClick();
  engine::Ref<vh::TextureLine> line(marker->Line());
  // The HUD (holding the arrow line) goes first, then the scene with the marker.
  scene->Release();
  // This step removes the HUD and the line under it while the marker still lives, which is the
  // state the marker must cope with.
  harness.game.Step(kDt);
  EXPECT_FALSE(hudRef);
  EXPECT_FALSE(line);
  engine::Destroy(scene->gameObject());
  harness.game.Step(kDt);
  // One false entry: a single report, made after the HUD had gone.
  EXPECT_EQ(hudAlive, std::vector<bool>{false});
}

TEST_F(EffectsTest, TheRadarMarkerSitsOnTheActorUnderTheSelectedActorsNodeAtItsScale) {
  vh::Actor* actor = harness.ActorNamed(scene, "key_b");
  actor->transform()->SetPosition({30, 40, 0});
  // This overload places the marker under the scene's SelectedActorsNode; the one used at the end
  // takes its parent from the caller.
  vh::RadarEffect* radar = vh::RadarEffect::Show(actor, scene, 2.5f);
  ASSERT_NE(radar, nullptr);
  EXPECT_EQ(radar->transform()->parent(), scene->SelectedActorsNode->transform());
  EXPECT_EQ(radar->transform()->position(), (engine::Vector3{30, 40, 0}));
  EXPECT_EQ(radar->transform()->localScale(), (engine::Vector3{2.5f, 2.5f, 2.5f}));
  radar->UserData("key_b");
  radar->SetDestroyByActorClick();
  // A weak handle, since the raw pointer may not be read once the step has destroyed the object.
  engine::Ref<vh::RadarEffect> ref(radar);
  scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_ActorClick, actor);
  harness.game.Step(kDt);
  EXPECT_FALSE(ref);
  vh::RadarEffect* placed = vh::RadarEffect::Show(actor, scene, hintButton->transform(), 1.0f);
  EXPECT_EQ(placed->transform()->parent(), hintButton->transform());
}

TEST_F(EffectsTest, NamedEffectsAreFlatOnZAndAMissingOneAnswersNothing) {
  engine::GameObject* mark = vh::EffectManager::Show("FoundMark", {5, 6, 7}, 2.0f, scene->SelectedActorsNode->transform());
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(vh::EffectManager::EffectName, "FoundMark");
  // The scale is 2 on x and y but 0 on z, while the position keeps its z of 7.
  EXPECT_EQ(mark->transform()->localScale(), (engine::Vector3{2, 2, 0}));
  EXPECT_EQ(mark->transform()->position(), (engine::Vector3{5, 6, 7}));
  EXPECT_EQ(vh::EffectManager::Show("Sparkle", {0, 0, 0}, scene->SelectedActorsNode->transform()), nullptr);
  // The name is kept even when no such template exists, so it tells the last request and not the
  // last success.
  EXPECT_EQ(vh::EffectManager::EffectName, "Sparkle");
}

TEST_F(EffectsTest, TheDecreaseBridgeCallsItsCallbacksOnTheAnimationsEvents) {
  engine::GameObject* object = engine::GameObject::Create("Decrease");
  auto* effect = object->AddComponent<vh::DecreaseEffect>();
  std::vector<std::string> calls;
  // The finished callback is the first argument, the decrease callback the second. The messages
  // are sent in the opposite order, so callbacks joined to the wrong message would turn the list
  // round.
  effect->Show([&calls] { calls.push_back("finished"); }, [&calls] { calls.push_back("decrease"); });
  object->SendMessage("OnDecrease");
  object->SendMessage("OnFinished");
  EXPECT_EQ(calls, (std::vector<std::string>{"decrease", "finished"}));
}

TEST_F(EffectsTest, TheHintLabelShowsTheStoredHintsOrTheAdvertSymbolAndNeitherWithTheEndlessTicket) {
  struct Case {
    int hints;
    bool infinite;
    bool countShown;
    std::string text;
    bool advertShown;
  };
  engine::GameObject* button = engine::GameObject::CreateUI("Hint");
  auto* label = button->AddComponent<vh::HintButtonDisplay>();
  label->HintCountText = engine::GameObject::CreateUI("Count", button)->AddComponent<engine::Text>();
  label->AdImage = engine::GameObject::CreateUI("Advert", button)->AddComponent<engine::Image>();
  // Three stored hints show "x3", none shows the advert symbol, and the endless ticket hides both
  // even with three hints left.
  for (const Case& c : {Case{3, false, true, "x3", false}, Case{0, false, false, "", true}, Case{3, true, false, "", false}}) {
    harness.player.hintFindout = c.hints;
    harness.player.infiniteAdTicket = c.infinite;
    // Emptied each time, so an "x3" left by an earlier case cannot pass for a new one.
    label->HintCountText->SetText("");
    label->Refresh();
    EXPECT_EQ(label->HintCountText->gameObject()->activeSelf(), c.countShown) << c.hints;
    EXPECT_EQ(label->HintCountText->text(), c.text) << c.hints;
    EXPECT_EQ(label->AdImage->gameObject()->activeSelf(), c.advertShown) << c.hints;
  }
}

TEST(EffectTemplates, TheDemoEffectsBuildFromTheGlobalSceneBundleWithoutALoggedProblem) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  // The resolver is global state. It is taken out again at the end, after the bundle is unloaded,
  // so that later tests do not get it.
  engine::BundleAssetResolver::Install();
  auto bundle = engine::AssetBundle::LoadFromFile(std::string(VH_BUNDLE_DIR) + "/scenes_global");
  ASSERT_NE(bundle, nullptr);
  engine::Registry& registry = engine::Registry::Default();
  engine::RegisterUiComponents(registry);
  engine::RegisterTweenComponents(registry);
  engine::RegisterAnimComponents(registry);
  vh::RegisterSceneEffectsComponents(registry);
  vh::RegisterSceneRootComponents(registry);
  for (const char* name : {"HintKeyEffect", "RadarEffect", "ArrowTextureLine", "FoundMark", "FoundKeyEffect"}) {
    // Cleared for each template, so the message count at the end of the loop belongs to this name.
    log.Clear();
    std::optional<std::string> text = engine::files::ReadAll(std::string(VH_CONTENT_DIR) + "/scenes_global/" + name + ".template.json");
    ASSERT_TRUE(text) << name;
    // The template text is read from the content folder, while the assets it refers to come from
    // the loaded bundle.
    auto parsed = engine::Template::Parse(name, *text, registry);
    ASSERT_NE(parsed, nullptr) << name;
    engine::GameObject* copy = engine::Instantiate(*parsed, nullptr);
    ASSERT_NE(copy, nullptr) << name;
    game.Step();
    // The found effect's clip ends within the find cooldown of 1.5 s.
    if (auto* found = copy->GetComponent<vh::FoundKeyEffect>()) {
      ASSERT_NE(found->Ani.get(), nullptr);
      int done = 0;
      found->Show([&done](engine::GameObject*) { ++done; });
      // Not done after 0.9 s and done once after 0.9 + 0.5 = 1.4 s, which leaves 0.1 s of the 1.5
      // s cooldown.
      game.StepSeconds(0.9, 0.01);
      EXPECT_EQ(done, 0);
      game.StepSeconds(0.5, 0.01);
      EXPECT_EQ(done, 1);
    }
    EXPECT_EQ(log.CountOfType(engine::LogType::Error) + log.CountOfType(engine::LogType::Warning), 0)
        << name << ": " << ::testing::PrintToString(log.Messages());
    // Removed at once rather than on a later step, so no copy runs on into the next template's log
    // or outlives the bundle.
    engine::DestroyImmediate(copy);
  }
  bundle->Unload();
  engine::SetAssetResolver(nullptr);
}

}  // namespace
