/*
 * Plays the two-picture difference mode on scenes built from JSON written by the helpers below and
 * checks pairing, progress, hints and the award. DifferenceScene registers the components and
 * fills the global bundle; Start writes the picture template, builds two map views and a HUD, and
 * starts play. The logic then keeps one actor list per picture, in which equal names make a pair.
 * Tests tap through Find and HintTap and read the result from the logic, the HUD window, the
 * player and the reports, so Start has to come first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/events/GlobalEventName.h"
#include "core/resources/ResourceManager.h"
#include "modes/difference/DifferenceRegistration.h"
#include "modes/difference/SceneDifferenceLogic.h"
#include "modes/difference/SceneDifferenceWindow.h"
#include "platform/math/Random.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/hud/HudRegistration.h"
#include "scene/hud/SceneUIManager.h"
#include "scene/root/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/modes/ModePlay.h"
#include "tests/support/modes/PuzzleHudJson.h"
#include "tests/support/scene/ActorBuilder.h"
#include "tests/support/scene/FakeAdvertiser.h"
#include "ui/views/DragMutliMapScrollView.h"
#include "ui/views/MapScrollView.h"
#include "ui/views/ViewsRegistration.h"

namespace {

using Script = vhtest::FakeAdvertiser::Script;

// A pair actor: two images, one shown at a time, found by a tap.
std::string PairJson(int i) {
  const std::string name = "d" + std::to_string(i);
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "FoundClick"}, {"type": "Actor", "fields": {
      "IsKey": true, "Name": ")" + name + R"(", "ClickArea": ")" + name + R"(/ClickArea", "ActorType": 0, "SequenceType": 4,
      "BodyPart": [")" + name + R"(/Images/seq_0", ")" + name + R"(/Images/seq_1"], "ValidBodyPartCount": 2}}],
    "children": [{"name": "Images", "rect": {}, "children": [
        {"name": "seq_0", "rect": {}, "components": [{"type": "CanvasGroup"}, {"type": "Image"}]},
        {"name": "seq_1", "rect": {}, "components": [{"type": "CanvasGroup"}, {"type": "Image"}]}]},
      {"name": "ClickArea", "rect": {}, "components": [{"type": "ClickArea"}]}]})";
}

// Puts pairs d0 to d(n-1) under one root that carries the drag component. The comma goes before
// each entry but the first, so zero pairs also give valid JSON.
std::string PictureJson(int pairs) {
  std::string children;
  for (int i = 0; i < pairs; ++i) children += (i ? ", " : "") + PairJson(i);
  return R"({"name": "Picture", "rect": {}, "components": [{"type": "DragMutliMapScrollView"}], "children": [)" + children + "]}";
}

std::string HudJson() {
  return R"({"name": "SceneDifferenceWindow", "rect": {}, "components": [{"type": "CanvasGroup"}, {"type": "SceneDifferenceWindow",
      "fields": {"TVIconTweenPos": "TV", "HintTweenPos": "Hint", "FinishProgress": "Progress", "ProgressText": "ProgressText",
                 "BubbleNode": "Bubbles"}}],
    "children": [)" + vhtest::PuzzleHudChildrenJson() + "]}";
}

// Registers the HUD under kWindowName, the same name Start gives to the UI manager, which is how
// the scene finds it.
vhtest::ModeSettings Settings() {
  vhtest::ModeSettings settings;
  settings.sceneWindows = {{vh::SceneDifferenceWindow::kWindowName, HudJson()}};
  return settings;
}

struct DifferenceScene : vhtest::ModePlay {
  DifferenceScene() : ModePlay(Settings()) {
    // The component types have to be in the registry before a JSON template that names them is
    // built.
    vh::RegisterSceneHudComponents(engine::Registry::Default());
    vh::RegisterUiViewsComponents(engine::Registry::Default());
    vh::RegisterDifferenceComponents(engine::Registry::Default());
    // The found marks of the pairs, beside the other global scene templates.
    scene.resources->ReleaseAssetBundle(vh::Scene::kGlobalSceneGroup);
    // The group is released, rewritten and loaded again, so it must repeat the found effect
    // template; it adds the hint marker and the DiffFoundOut mark that Marked looks for.
    scene.WriteBundle(vh::Scene::kGlobalSceneGroup,
                      {{vh::Scene::kFoundKeyEffect, vhtest::SceneHarness::kFoundKeyEffectJson},
                       {"HintKeyEffect", R"({"name": "HintKeyEffect", "rect": {}, "components": [{"type": "HintKeyEffect"}]})"},
                       {"DiffFoundOut", R"({"name": "DiffFoundOut", "rect": {}})"}});
    scene.LoadBundle(vh::Scene::kGlobalSceneGroup);
  }

  // Starts a scene with the given number of pairs in the template and the mission as the number to
  // keep, which is also the total. Surplus pairs are dropped by the logic, so tests ask Pairs()
  // for the names in play. hint is the row's own allowance, apart from the player's stored hints.
  vh::SceneDifferenceLogic* Start(int pairs, const std::string& mission, int hint = 2) {
    scene.WriteBundle("scenes_diff", {{"Picture", PictureJson(pairs)}});
    scene.LoadBundle("scenes_diff");
    row = Row({.res = "diff", .mission = mission, .totalStar = mission, .hint = hint}, 0);
    played = scene.Build<vh::SceneDifferenceLogic>({.keyActors = {}, .hudManager = false});
    played->StringParam = {"Picture"};
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* node = engine::GameObject::CreateUI("Half" + std::to_string(i), played->gameObject());
      auto* view = node->AddComponent<vh::MapScrollView>();
      engine::GameObject* viewport = engine::GameObject::CreateUI("Viewport", node);
      view->SetViewport(dynamic_cast<engine::RectTransform*>(viewport->transform()));
      played->LogicBackgroundNodes.emplace_back(node);
      views.push_back(view);
    }
    auto* hud = played->gameObject()->AddComponent<vh::GeneralSceneUIManager>();
    hud->SceneUIWindowName = vh::SceneDifferenceWindow::kWindowName;
    logic = played->GetComponent<vh::SceneDifferenceLogic>();
    scene.Start(played, row);
    scene.game.StepSeconds(2.0);  // the actors' first find cool-down has passed
    return logic;
  }
  vh::SceneDifferenceWindow* Hud() const { return dynamic_cast<vh::SceneDifferenceWindow*>(played->SceneUI()); }
  // The pair's actor of a picture (0 or 1).
  vh::Actor* Twin(const std::string& name, int picture) const {
    const auto& list = picture == 0 ? logic->FirstPictureActors() : logic->SecondPictureActors();
    for (const engine::Ref<vh::Actor>& actor : list)
      if (actor && actor->Name == name) return actor.get();
    return nullptr;
  }
  std::vector<std::string> Pairs() const {
    std::vector<std::string> names;
    for (const engine::Ref<vh::Actor>& actor : logic->FirstPictureActors()) names.push_back(actor->Name);
    return names;
  }
  // The name must be one from Pairs(), as Twin gives null for others. The 1.6 s let the find play
  // out before the caller checks it or taps again.
  void Find(const std::string& name, int picture = 0) {
    vhtest::Tap(Twin(name, picture));
    scene.game.StepSeconds(1.6);
  }
  void HintTap() { vhtest::Click(Hud()->HintButton()); }
  // A "DiffFoundOut" mark lies under the actor.
  static bool Marked(const vh::Actor* actor) {
    for (int i = 0; i < actor->transform()->childCount(); ++i)
      if (actor->transform()->GetChild(i)->gameObject()->name().rfind("DiffFoundOut", 0) == 0) return true;
    return false;
  }
  // Gives the index of the first image whose alpha is exactly 1, or -1 when neither has it.
  static int Shown(const vh::Actor* actor) {
    for (int i = 0; i < 2; ++i)
      if (actor->BodyPart[static_cast<std::size_t>(i)]->GetComponent<engine::CanvasGroup>()->alpha() == 1.0f) return i;
    return -1;
  }

  std::shared_ptr<vh::SceneInfo> row;
  std::vector<vh::MapScrollView*> views;
  vh::SceneDifferenceLogic* logic = nullptr;
};

TEST(DifferenceTest, SurplusPairsLeaveBothPicturesAndAnyPairMayStay) {
  // Collects the pairs kept over twelve seeds. All eight must turn up, which fails if the logic
  // picks a fixed five.
  std::set<std::string> kept;
  for (int seed = 0; seed < 12; ++seed) {
    engine::Random::InitState(seed);
    DifferenceScene f;
    f.Start(8, "5");
    const std::vector<std::string> pairs = f.Pairs();
    ASSERT_EQ(pairs.size(), 5u) << seed;
    ASSERT_EQ(f.logic->SecondPictureActors().size(), 5u);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_EQ(f.logic->SecondPictureActors()[i]->Name, pairs[i]) << "entry i of both lists is one pair";
      EXPECT_NE(f.Shown(f.Twin(pairs[i], 0)), f.Shown(f.Twin(pairs[i], 1))) << "the two pictures differ in each pair";
    }
    int inactive = 0;
    for (int picture = 0; picture < 2; ++picture) {
      engine::Transform* root = f.views[static_cast<std::size_t>(picture)]->content();
      ASSERT_NE(root, nullptr);
      for (int i = 0; i < root->childCount(); ++i) inactive += root->GetChild(i)->gameObject()->activeSelf() ? 0 : 1;
    }
    // The dropped actors are deactivated, not removed, so they are still children here: 8 - 5 = 3
    // in each picture, 6 in all.
    EXPECT_EQ(inactive, 6) << "three pairs off in both pictures";
    kept.insert(pairs.begin(), pairs.end());
    EXPECT_EQ(f.played->KeyActorList().size(), 5u) << "only the first picture registers";
    for (const engine::Ref<vh::Actor>& key : f.played->KeyActorList())
      EXPECT_EQ(key.get(), f.Twin(key->Name, 0));
  }
  EXPECT_EQ(kept.size(), 8u) << "the last pairs of the template stay too";
}

TEST(DifferenceTest, EachDifferenceCountsOnceInEitherPictureInStepsOfAFifth) {
  DifferenceScene f;
  f.Start(8, "5");
  const std::vector<std::string> pairs = f.Pairs();
  vh::SceneDifferenceWindow* hud = f.Hud();
  ASSERT_NE(hud, nullptr);
  f.Find(pairs[0], 0);
  // One find of five moves the bar by 1/5. Tapping the twin afterwards must leave it at 0.2, and a
  // find in the second picture counts the same and takes it to 0.4.
  EXPECT_FLOAT_EQ(hud->FinishProgress->value(), 0.2f);
  EXPECT_TRUE(f.Marked(f.Twin(pairs[0], 0)));
  EXPECT_TRUE(f.Marked(f.Twin(pairs[0], 1))) << "the twin in the other picture is marked too";
  EXPECT_EQ(f.Twin(pairs[0], 0)->transform()->parent(), f.views[0]->content()) << "a found actor stays in its picture";
  f.Find(pairs[0], 1);  // the twin: found already
  EXPECT_FLOAT_EQ(hud->FinishProgress->value(), 0.2f);
  EXPECT_EQ(f.logic->FoundLast(), 1);
  f.Find(pairs[1], 1);  // found in the second picture
  EXPECT_FLOAT_EQ(hud->FinishProgress->value(), 0.4f);
  EXPECT_TRUE(f.Marked(f.Twin(pairs[1], 0)));
  for (std::size_t i = 2; i < 5; ++i) f.Find(pairs[i], static_cast<int>(i % 2));
  EXPECT_FLOAT_EQ(hud->FinishProgress->value(), 1.0f);
  // Six taps but five reports, since the tap on the twin found nothing new.
  EXPECT_EQ(f.scene.follow->Count("find:1:"), 5);
  // The award window may come a little after the last find. Its parameter 1 is the count of five,
  // parameter 2 the moons, three without hints.
  f.scene.game.StepSeconds(1.0);
  ASSERT_NE(f.Last("MoonAwardWindow"), nullptr);
  EXPECT_EQ(*vh::ParamAt<int>(*f.Last("MoonAwardWindow"), 1), 5);
  EXPECT_EQ(*vh::ParamAt<int>(*f.Last("MoonAwardWindow"), 2), 3);
  EXPECT_EQ(f.scene.Record(*f.row)->success, 1u);
  EXPECT_EQ(f.scene.Record(*f.row)->moonLevel, 3);
  // Finished: the pause menu stays shut.
  f.played->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_TVButtonClick);
  EXPECT_EQ(f.Window("SetupMenuWindowMini"), nullptr);
}

TEST(DifferenceTest, TheTwoMapViewsFollowEachOther) {
  DifferenceScene f;
  f.Start(3, "3");
  for (int picture = 0; picture < 2; ++picture) {
    engine::Transform* content = f.views[static_cast<std::size_t>(picture)]->content();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->parent(), f.views[static_cast<std::size_t>(picture)]->viewport());
    auto* drag = content->gameObject()->GetComponent<vh::DragMutliMapScrollView>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->ParentScrollRect.get(), f.views[static_cast<std::size_t>(picture)]);
    ASSERT_EQ(drag->ScrollRect.size(), 1u);
    // 1 - picture is the other view: each picture's drag has its own view as parent and lists the
    // other as the only follower.
    EXPECT_EQ(drag->ScrollRect[0].get(), f.views[static_cast<std::size_t>(1 - picture)]);
  }
}

TEST(DifferenceTest, FewerPairsThanTheMissionLeaveNothingToPlay) {
  DifferenceScene f;
  vhtest::LogCapture log;
  f.Start(3, "5");
  EXPECT_TRUE(log.Contains("mission must less count of actor, mission: 5 actor: 3"));
  EXPECT_TRUE(f.played->KeyActorList().empty());
  EXPECT_TRUE(f.logic->FirstPictureActors().empty());
}

TEST(DifferenceTest, MoonsComeFromTheHintsShown) {
  struct Case {
    int hints;
    int moons;
  };
  for (const Case c : {Case{0, 3}, Case{1, 3}, Case{2, 2}, Case{3, 1}}) {
    DifferenceScene f;
    f.SetStoredHints(5);
    // Four of five pairs are played, and five hints in both the row and the player's stock are
    // more than a case uses, so hints run out in none.
    f.Start(5, "4", 5);
    for (int i = 0; i < c.hints; ++i) {
      f.HintTap();
      vh::HintKeyEffect* marker = f.logic->HintMarker();
      ASSERT_NE(marker, nullptr) << c.hints;
      f.Find(marker->UserData(), 1);
      EXPECT_EQ(f.logic->HintMarker(), nullptr) << "a find in either picture takes the marker away";
    }
    // Goes over the pairs found through hints too; a repeated tap adds nothing, so this finishes
    // the mission from any number of hints.
    for (const std::string& name : f.Pairs()) f.Find(name);
    f.scene.game.StepSeconds(1.0);
    EXPECT_EQ(f.logic->HintUseCount(), c.hints);
    ASSERT_NE(f.Last("MoonAwardWindow"), nullptr);
    EXPECT_EQ(*vh::ParamAt<int>(*f.Last("MoonAwardWindow"), 2), c.moons) << c.hints;
  }
}

TEST(DifferenceTest, TheHintButtonShowsOnlyWhileHintsAreLeft) {
  {
    DifferenceScene f;
    f.Start(3, "3", 0);
    EXPECT_FALSE(f.Hud()->HintButton()->activeSelf()) << "a row without hints";
  }
  DifferenceScene f;
  f.SetStoredHints(1);
  f.Start(3, "3", 1);
  EXPECT_TRUE(f.Hud()->HintButton()->activeSelf());
  f.HintTap();
  ASSERT_NE(f.logic->HintMarker(), nullptr);
  EXPECT_EQ(f.logic->HintMarker()->transform()->parent(), f.Twin(f.logic->HintMarker()->UserData(), 0)->transform())
      << "the marker sits under its actor, inside the picture";
  f.Find(f.logic->HintMarker()->UserData());
  EXPECT_EQ(f.logic->HintCount(), 0);
  EXPECT_FALSE(f.Hud()->HintButton()->activeSelf()) << "the last hint has ended";
}

TEST(DifferenceTest, AHintIsPaidOnlyWhenItCanGiveSomething) {
  // stored and advert set what can pay for the tap; markerFirst and allFound set the state it
  // meets. The rest is expected afterwards: hints left, advert requests, watched-advert reports,
  // hint-use reports and message ids.
  struct Case {
    const char* what;
    int stored;
    Script advert;
    bool markerFirst;
    bool allFound;
    int hintsLeft;
    std::size_t adverts;
    int watchAds;
    int markers;
    std::vector<int> messages;
  };
  // A stored hint pays first, 2 to 1, and no advert is asked for. With none stored one advert is
  // requested, and only one watched to the end gives a marker; a refused one shows message 1047.
  // With a marker up or nothing left to find, neither stock nor adverts are touched.
  const Case cases[] = {
      {"a stored hint", 2, Script::Refuse, false, false, 1, 0, 0, 1, {}},
      {"an advert", 0, Script::Given, false, false, 0, 1, 1, 1, {}},
      {"an advert closed early", 0, Script::CloseOnly, false, false, 0, 1, 0, 0, {}},
      {"no advert", 0, Script::Refuse, false, false, 0, 1, 0, 0, {1047}},
      {"under a showing marker", 2, Script::Given, true, false, 2, 0, 0, 1, {}},
      {"nothing left to point at", 2, Script::Given, false, true, 2, 0, 0, 0, {1091}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DifferenceScene f;
    f.Start(3, c.allFound ? "2" : "3", 3);
    if (c.allFound)
      for (const std::string& name : f.Pairs()) f.Find(name);
    if (c.markerFirst) {
      f.SetStoredHints(1);
      f.HintTap();
      ASSERT_NE(f.logic->HintMarker(), nullptr);
    }
    // Set after the preparation, because the first marker spends a stored hint of its own. That
    // first marker is also the single use reported in the fifth case.
    f.SetStoredHints(c.stored);
    f.scene.advertiser.script = c.advert;
    f.HintTap();
    EXPECT_EQ(f.scene.player.hintFindout, c.hintsLeft);
    EXPECT_EQ(f.scene.advertiser.requests.size(), c.adverts);
    EXPECT_EQ(f.scene.follow->Count("watchad:"), c.watchAds);
    EXPECT_EQ(f.scene.follow->Count("usehint:"), c.markers);
    EXPECT_EQ(f.MessageIds(), c.messages);
  }
}

}  // namespace
