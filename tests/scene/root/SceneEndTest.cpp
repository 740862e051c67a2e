/*
 * Follows a scene from the completion of its mission to its release, with and without an end
 * interlude and a HUD, and checks a few parts tied to the scene: dialog forwarding, the found
 * effect pool, the parallax layer and the TV button. Most tests write a bundle if they need one,
 * build the scene, attach a recorder to its event hub, start it and then trigger the end.
 * Interludes are scripted, so nothing fades until the test calls FadeOut. The fake HUD keeps its
 * calls as text such as "Show:0:0.25", which is visibility and then seconds.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "core/events/GlobalEventName.h"
#include "scene/root/SceneFarFarAway.h"
#include "scene/root/SceneFirstShowTV.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/HubRecorder.h"
#include "tests/support/scene/SceneHarness.h"
#include "tests/support/scene/ScriptedInterlude.h"

namespace {

using vh::GlobalEventName;
using vhtest::SceneHarness;
using vhtest::SceneSpec;

class NoLogic : public engine::Component {};

// Gives null when there is no interlude under the scene, so callers that cannot be sure of one
// must check.
vhtest::ScriptedInterlude* InterludeOf(vh::Scene* scene) {
  return scene->gameObject()->GetComponentInChildren<vhtest::ScriptedInterlude>(true);
}

TEST(SceneEndTest, EndInterludeHidesTheHudForHalfTheBeginFadeAndShowsItOverTheEndFade) {
  struct Case {
    const char* name;
    bool beginFade;
    bool endFade;
    std::vector<std::string> hud;
  };
  // The begin fade lasts 0.5 s, so the HUD hides over 0.25 s; the end fade of 0.4 s is used in
  // full for showing it. A fade that is switched off gives 0, although its length is still in the
  // JSON.
  const Case cases[] = {
      {"both fades", true, true, {"Show:0:0.25", "Show:1:0.4"}},
      {"no begin fade hides at once", false, true, {"Show:0:0", "Show:1:0.4"}},
      {"no end fade shows at once", true, false, {"Show:0:0.25", "Show:1:0"}},
  };
  for (const Case& c : cases) {
    SceneHarness f;
    f.WriteBundle("scenes_test1", {{"Outro", SceneHarness::InterludeJson("Outro", c.beginFade, 0.5f, c.endFade, 0.4f)}});
    f.LoadBundle("scenes_test1");
    vh::Scene* scene = f.Build<NoLogic>({.endInterlude = "Outro"});
    vhtest::HubRecorder events(scene->EventHandler(), {GlobalEventName::EventName_PostEndInterlude});
    f.Start(scene, f.Row({}));
    vhtest::FakeSceneUI* hud = f.Hud(scene);
    // Starting the scene has already left calls on the HUD; only those of the ending are of
    // interest.
    hud->calls.clear();
    scene->OnSceneMissionCompleted();
    vhtest::ScriptedInterlude* interlude = InterludeOf(scene);
    ASSERT_NE(interlude, nullptr) << c.name;
    // Completing the mission shows the interlude but does not finish the ending; the post event
    // has to wait for the fade out.
    EXPECT_TRUE(events.lines.empty()) << c.name;
    interlude->FadeOut();
    EXPECT_EQ(hud->calls, c.hud) << c.name;
    EXPECT_EQ(events.lines, std::vector<std::string>{"EventName_PostEndInterlude"}) << c.name;
  }
}

TEST(SceneEndTest, AMissingOrEmptyEndInterludeStillLeadsToThePostStep) {
  for (const char* end : {"", "Gone"}) {
    SceneHarness f;
    vhtest::LogCapture log;
    vh::Scene* scene = f.Build<NoLogic>({.endInterlude = end});
    vhtest::HubRecorder events(scene->EventHandler(), {GlobalEventName::EventName_PostEndInterlude});
    f.Start(scene, f.Row({}));
    // Nothing is shown, so the post event must come inside this call, without a frame or a fade
    // out.
    scene->OnSceneMissionCompleted();
    EXPECT_EQ(events.lines, std::vector<std::string>{"EventName_PostEndInterlude"}) << end;
    // Having no end interlude is a normal setting and stays silent; a name that cannot be found is
    // logged once.
    EXPECT_EQ(log.Count("Invalid end interlude: Gone"), std::string(end).empty() ? 0 : 1);
  }
}

TEST(SceneEndTest, ReleaseDestroysTheHud) {
  SceneHarness f;
  vh::Scene* scene = f.Build<NoLogic>({});
  f.Start(scene, f.Row({}));
  // A Ref turns false once its object is gone, which a plain pointer could not tell.
  engine::Ref<vhtest::FakeSceneUI> hud(f.Hud(scene));
  scene->Release();
  // The HUD can still be read here because destruction takes effect with the next frame, although
  // the scene has let go of it already.
  EXPECT_EQ(hud->calls.back(), "Destroy");
  EXPECT_EQ(scene->SceneUI(), nullptr);
  f.game.Step();
  EXPECT_FALSE(hud);
}

TEST(SceneEndTest, AScenePlaysAndReleasesWithoutAHud) {
  struct Case {
    const char* name;
    bool manager;
    bool answer;
  };
  // Two ways to end up without a HUD: no manager on the scene, or a manager that is asked and
  // yields no window.
  for (Case c : {Case{"no manager", false, true}, Case{"manager without a window", true, false}}) {
    SceneHarness f;
    f.WriteBundle("scenes_test1", {{"Outro", SceneHarness::InterludeJson("Outro", true, 0.5f, true, 0.4f)}});
    f.LoadBundle("scenes_test1");
    vh::Scene* scene = f.Build<NoLogic>({.endInterlude = "Outro", .hudManager = c.manager});
    if (auto* manager = scene->GetComponent<vhtest::FakeSceneUIManager>()) manager->answer = c.answer;
    // EventName_CreateSceneUI is listened to only to prove that it stays away; the expected list
    // below does not contain it.
    vhtest::HubRecorder events(scene->EventHandler(),
                               {GlobalEventName::EventName_CreateSceneUI, GlobalEventName::EventName_PostBeginInterlude,
                                GlobalEventName::EventName_PostEndInterlude});
    f.Start(scene, f.Row({}));
    EXPECT_EQ(scene->SceneUI(), nullptr) << c.name;
    // These calls normally go on to the HUD. Without one they must do nothing, and the dialog call
    // must return null.
    scene->BubbleEndNow();
    scene->ShowIconDialog("hello", 1.0f, engine::Color::white());
    EXPECT_EQ(scene->ShowSceneDialog("hello", engine::Color::white(), nullptr, 1.0f, {}), nullptr) << c.name;
    scene->OnSceneMissionCompleted();
    // The end interlude does not depend on the HUD, so its fade out still leads to the post event.
    InterludeOf(scene)->FadeOut();
    scene->Release();
    EXPECT_EQ(events.lines, (std::vector<std::string>{"EventName_PostBeginInterlude", "EventName_PostEndInterlude"})) << c.name;
  }
}

// The begin interlude outlives Release, and its fade out would normally ask for the HUD and
// announce the begin. After the release it must do neither.
TEST(SceneEndTest, ASceneReleasedDuringItsBeginInterludeNeverMakesItsHud) {
  SceneHarness f;
  f.WriteBundle("scenes_test1", {{"Intro", SceneHarness::InterludeJson("Intro")}});
  f.LoadBundle("scenes_test1");
  vh::Scene* scene = f.Build<NoLogic>({.beginInterlude = "Intro"});
  vhtest::HubRecorder events(scene->EventHandler(), {GlobalEventName::EventName_RequestCreateSceneUI,
                                                     GlobalEventName::EventName_PostBeginInterlude});
  f.Start(scene, f.Row({}));
  scene->Release();
  InterludeOf(scene)->FadeOut();  // the interlude goes on until the scene object is gone
  EXPECT_TRUE(events.lines.empty());
  EXPECT_EQ(scene->SceneUI(), nullptr);
}

TEST(SceneEndTest, DialogsForwardToTheHudWithTheHudsArgumentOrder) {
  SceneHarness f;
  vh::Scene* scene = f.Build<NoLogic>({});
  f.Start(scene, f.Row({}));
  vhtest::FakeSceneUI* hud = f.Hud(scene);
  // Drops what the start left on the HUD, so the list below holds only the forwarded calls.
  hud->calls.clear();
  scene->ShowSceneDialog("hi", engine::Color::white(), nullptr, 3.0f, {});
  scene->ShowIconDialog("yo", 2.0f, engine::Color::white());
  scene->BubbleEndNow();
  // One BubbleEndNow becomes three HUD calls in a fixed order, with the selection cancelled
  // between the icon and the scene bubbles. The numbers are the durations, 3 for the scene dialog
  // and 2 for the icon dialog.
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"ShowSceneDialog:hi:3", "ShowIconDialog:yo:2", "IconBubbleEndNow",
                                                  "CancelAllSelected", "SceneBubbleEndNow"}));
}

// The scene's form takes the anchor before the duration, the HUD's after it; a call in the
// other's order must not compile.
template <class S>
concept TakesHudOrder = requires(S& s, engine::RectTransform* anchor) {
  s.ShowSceneDialog(std::string(), engine::Color(), 1.0f, anchor, vh::ISceneUI::BubbleFinishFunc{});
};
template <class S>
concept TakesSceneOrder = requires(S& s, engine::RectTransform* anchor) {
  s.ShowSceneDialog(std::string(), engine::Color(), anchor, 1.0f, vh::ISceneUI::BubbleFinishFunc{});
};
// A float does not convert to a pointer nor a pointer to a float, so swapped arguments fail to
// compile instead of being taken silently. Both directions are asserted, so an overload that
// accepted the other order would be noticed too.
static_assert(TakesSceneOrder<vh::IScene> && !TakesHudOrder<vh::IScene>);
static_assert(TakesHudOrder<vh::ISceneUI> && !TakesSceneOrder<vh::ISceneUI>);
// Checked on the class as well as on its interface, because a declaration in the class could hide
// or add to the inherited form.
static_assert(TakesSceneOrder<vh::Scene> && !TakesHudOrder<vh::Scene>);

TEST(SceneEndTest, FoundEffectPoolMakesOnlyWhenEmptyAndReusesOldestFirst) {
  SceneHarness f;
  vh::Scene* scene = f.Build<NoLogic>({});
  f.Start(scene, f.Row({}));
  auto& pool = scene->KeyEffectObjectCache();
  engine::Ref<engine::GameObject> first = pool.Get();
  engine::Ref<engine::GameObject> second = pool.Get();
  // The pool starts with nothing to give, so both calls had to make an object, and they must be
  // two different ones.
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->parent(), scene->KeyEffectCacheNode.get());
  EXPECT_EQ(scene->KeyEffectCacheNode->children().size(), 2u);
  // Returned in the opposite order to their making, so the order in which they come back shows
  // what decides: the longest returned is given out first. The child count stays at 2, so nothing
  // new was made.
  pool.Return(second);
  pool.Return(first);
  EXPECT_EQ(pool.Get().get(), second.get());
  EXPECT_EQ(pool.Get().get(), first.get());
  EXPECT_EQ(scene->KeyEffectCacheNode->children().size(), 2u);
}

TEST(SceneEndTest, ParallaxLayerMovesByItsRate) {
  SceneHarness f;
  engine::GameObject* root = engine::GameObject::CreateUI("Layered", f.sceneRoot);
  // The scene and the layer read their fields when they wake, so the root stays inactive until
  // Background, FarNode, SceneRoot and MoveRate are set.
  root->SetActive(false);
  auto* scene = root->AddComponent<vh::Scene>();
  scene->Background = engine::GameObject::CreateUI("Background", root);
  scene->FarNode = engine::GameObject::CreateUI("Far", root);
  engine::GameObject* layerObject = engine::GameObject::CreateUI("Hills", root);
  layerObject->transform()->SetLocalPosition({10, 0, 0});
  auto* layer = layerObject->AddComponent<vh::SceneFarFarAway>();
  layer->SceneRoot = scene;
  layer->MoveRate = 0.5f;
  root->SetActive(true);
  f.Start(scene, f.Row({}));
  EXPECT_EQ(layerObject->parent(), scene->FarNode.get());
  // Measured after the layer has been moved under FarNode, so that only the shift caused by the
  // background counts: (100, -40) * 0.5 = (50, -20).
  const engine::Vector3 start = layerObject->transform()->position();
  scene->Background->transform()->SetPosition(scene->Background->transform()->position() + engine::Vector3{100, -40, 0});
  f.game.Step();
  const engine::Vector3 moved = layerObject->transform()->position() - start;
  EXPECT_FLOAT_EQ(moved.x, 50.0f);
  EXPECT_FLOAT_EQ(moved.y, -20.0f);
}

TEST(SceneEndTest, TvButtonOnlyOnceTheSceneWasCompleted) {
  for (unsigned success : {0u, 1u}) {
    SceneHarness f;
    engine::GameObject* root = engine::GameObject::CreateUI("Tv", f.sceneRoot);
    root->SetActive(false);
    auto* scene = root->AddComponent<vh::Scene>();
    // The scene asks for the button in both rounds; with no success on record the flag has to be
    // false after the start.
    scene->HasTV = true;
    root->AddComponent<vh::SceneFirstShowTV>();
    root->SetActive(true);
    auto row = f.Row({});
    // Must be in the record before the start, as the decision is expected to stand by the time
    // Start returns.
    f.Record(*row)->SetSuccess(static_cast<int>(success));
    f.Start(scene, row);
    EXPECT_EQ(scene->HasTV, success != 0);
  }
}

}  // namespace
