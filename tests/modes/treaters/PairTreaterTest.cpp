/*
 * Checks the two treaters that make pairs, each an actor and its copy, out of actor templates in a
 * bundle. The emoji treater fills the marked slots of a good and a bad panel with decoys and
 * copies, while the other one fills plain slots with actors of one prefix and copies some of them.
 * Both draw from the global random generator, so tests that need a certain outcome set its seed
 * directly before starting the scene. Results are read from the key list and from the actors found
 * under the slots' parents.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/resources/ResourceManager.h"
#include "modes/treaters/EmojiActorMark.h"
#include "modes/treaters/SceneTimeEmojiTreater.h"
#include "modes/treaters/SceneTimeSameTreater.h"
#include "core/util/MathUtility.h"
#include "platform/math/Random.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/modes/ModePlay.h"
#include "tests/support/modes/UntreatedActor.h"

namespace {

using vhtest::ModePlay;

// Every key actor comes with its copy: "X" and "X(Clone)", both key, named after their objects.
// Answers the copies.
std::vector<vh::Actor*> ExpectPairs(const vh::Scene::ActorRefs& keys, std::size_t pairs) {
  // All names are collected first, so that a copy is recognised whether it stands before or after
  // its actor in the list.
  std::set<std::string> names;
  for (const engine::Ref<vh::Actor>& key : keys) {
    EXPECT_TRUE(key && key->IsKey);
    // The expectation above does not end the test, so an empty entry is skipped before it is read.
    if (!key) continue;
    EXPECT_EQ(key->Name, key->gameObject()->name());
    names.insert(key->gameObject()->name());
  }
  std::vector<vh::Actor*> copies;
  for (const engine::Ref<vh::Actor>& key : keys)
    if (key && names.contains(key->gameObject()->name() + "(Clone)")) {
      for (const engine::Ref<vh::Actor>& other : keys)
        if (other && other->gameObject()->name() == key->gameObject()->name() + "(Clone)") copies.push_back(other.get());
    }
  // The two counts work together: 2 * pairs entries of which exactly pairs are copies leave no key
  // without its partner.
  EXPECT_EQ(keys.size(), 2 * pairs);
  EXPECT_EQ(copies.size(), pairs);
  return copies;
}

struct EmojiScene {
  // Builds everything up to the start but does not start the scene, so a test can still note
  // positions and set the seed. The bundle holds 13 templates: six good, six bad and "plain_a",
  // which fits neither prefix.
  EmojiScene(int goodSlots, int badSlots, const std::string& mission) {
    std::vector<std::pair<std::string, std::string>> templates;
    for (const char* name : {"good_a", "good_b", "good_c", "good_d", "good_e", "good_f", "bad_a", "bad_b", "bad_c", "bad_d",
                             "bad_e", "bad_f", "plain_a"})
      templates.emplace_back(name, vhtest::ActorTemplateJson(name));
    vhtest::WriteAssetBundle("scenes_emo", {}, templates);
    f.scene.LoadBundle("scenes_emo");
    row = f.Row({.res = "emo", .mission = mission, .totalStar = mission}, 60);
    scene = f.scene.Build<vh::SceneLogicBase>({.keyActors = {}});
    f.played = scene;
    engine::GameObject* panels = engine::GameObject::CreateUI("Panels", scene->gameObject());
    scene->LogicBackgroundNodes.emplace_back(panels);
    goodPanel = Panel(panels, "GoodPanel", goodSlots, true);
    badPanel = Panel(panels, "BadPanel", badSlots, false);
    treater = scene->gameObject()->AddComponent<vh::SceneTimeEmojiTreater>();
    treater->PreGoodName = "good";
    treater->PreBadName = "bad";
    // Margin in the panel move: the expected shift is half the scene root's width minus this 100.
    treater->DistanceSide = 100;
    scene->ActorTreater = treater;
  }
  // Builds panel, "Group" and slots as three levels. Placed and the copy check count on this
  // depth, so another level would break both.
  static engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, int slots, bool good) {
    engine::GameObject* panel = engine::GameObject::CreateUI(name, parent);
    engine::GameObject* group = engine::GameObject::CreateUI("Group", panel);
    for (int i = 0; i < slots; ++i) {
      engine::GameObject* slot = engine::GameObject::CreateUI("Slot" + std::to_string(i), group);
      slot->AddComponent<vh::EmojiActorMark>()->isGood = good;
    }
    return panel;
  }
  // Actors placed under a panel (slots are gone once used).
  int Placed(engine::GameObject* panel) const {
    // The group is the panel's only child. Slots themselves carry no Actor component, so unused
    // ones are not counted.
    engine::Transform* group = panel->transform()->GetChild(0);
    int actors = 0;
    for (int i = 0; i < group->childCount(); ++i) actors += group->GetChild(i)->gameObject()->GetComponent<vh::Actor>() ? 1 : 0;
    return actors;
  }
  ModePlay f;
  std::shared_ptr<vh::SceneInfo> row;
  vh::Scene* scene = nullptr;
  vh::SceneTimeEmojiTreater* treater = nullptr;
  engine::GameObject* goodPanel = nullptr;
  engine::GameObject* badPanel = nullptr;
};

// The first seed whose draw for a (after the three shuffles of the treater) gives want.
int SeedForSplit(int assets, int good, int bad, int mission, int want) {
  // Repeats the treater's random calls in the same order. The lists are dummies; what matters is
  // that their sizes equal the treater's lists, so that the same amount of the random sequence is
  // used up before the draw. If the treater shuffles in another order or draws once more, this
  // must change with it. The loop has no bound: want must be a value Range can return.
  for (int seed = 0;; ++seed) {
    engine::Random::InitState(seed);
    std::vector<int> a(static_cast<std::size_t>(assets)), g(static_cast<std::size_t>(good)), b(static_cast<std::size_t>(bad));
    vh::MathUtility::ListRandSort(a);
    vh::MathUtility::ListRandSort(g);
    vh::MathUtility::ListRandSort(b);
    if (engine::Random::Range(0, mission) == want) return seed;
  }
}

TEST(EmojiTreaterTest, MissionThreeOfFiveGoodAndFiveBadSlotsWithAOne) {
  // 13 templates, 5 good slots, 5 bad slots and a mission of 3, with the draw giving 1. One copy
  // goes to a good slot and 3 - 1 = 2 to bad ones, which leaves 5 - 1 = 4 good and 5 - 2 = 3 bad
  // decoys.
  const int seed = SeedForSplit(13, 5, 5, 3, 1);
  EmojiScene t(5, 5, "3");
  // Noted before the start, because the treater moves the panels.
  const float goodX = t.goodPanel->transform()->localPosition().x;
  const float badX = t.badPanel->transform()->localPosition().x;
  // The search left the generator further on in its sequence, so the seed is set again, directly
  // before the start.
  engine::Random::InitState(seed);
  t.f.scene.Start(t.scene, t.row);
  t.f.scene.game.Step();
  const std::vector<vh::Actor*> copies = ExpectPairs(t.scene->KeyActorList(), 3);
  // 4 good and 3 bad decoys, then the copies of 3 key actors in 1 good and 2 bad slots.
  EXPECT_EQ(t.Placed(t.goodPanel), 5);
  EXPECT_EQ(t.Placed(t.badPanel), 5);
  int goodCopies = 0;
  // A copy's parent is the group and the parent of that is the panel.
  for (vh::Actor* copy : copies) goodCopies += copy->transform()->parent()->parent() == t.goodPanel->transform() ? 1 : 0;
  EXPECT_EQ(goodCopies, 1);
  // The good panel moves right by this distance and the bad one left by the same.
  const float d = vh::SceneManager::GetSceneRootWidth() * 0.5f - 100.0f;
  EXPECT_FLOAT_EQ(t.goodPanel->transform()->localPosition().x, goodX + d);
  EXPECT_FLOAT_EQ(t.badPanel->transform()->localPosition().x, badX - d);
  EXPECT_EQ(t.scene->ActorList().size(), 7u + 3u) << "the decoys and every key actor";
}

TEST(EmojiTreaterTest, WithoutActorsOfAFreeKindThePairingEndsShort) {
  EmojiScene t(0, 3, "2");
  vhtest::LogCapture log;
  // Only bad slots: the one decoy is bad, the pairs need bad actors; none is left after the first.
  t.f.scene.Start(t.scene, t.row);
  t.f.scene.game.Step();
  EXPECT_TRUE(log.Contains("ActorList already is empty!!!"));
  // Two pairs were asked for, but at most one can be made. No seed is set here, so the check is an
  // upper limit and not an exact count.
  EXPECT_LE(t.scene->KeyActorList().size(), 2u);
}

TEST(SameTreaterTest, PairsAreMadeAtRandomWhileTheMissionAllows) {
  // Whether an actor is paired is left to chance, so the checks are rules that must hold for any
  // outcome, tried on six seeds.
  for (int seed = 0; seed < 6; ++seed) {
    ModePlay f;
    std::vector<std::pair<std::string, std::string>> templates;
    for (const char* name : {"donut_a", "donut_b", "donut_c", "donut_d", "cake_a"}) templates.emplace_back(name, vhtest::ActorTemplateJson(name));
    vhtest::WriteAssetBundle("scenes_donut", {}, templates);
    f.scene.LoadBundle("scenes_donut");
    // The row's res is "same" while the templates lie in "scenes_donut": the actors come from the
    // group named by the prefix, not from the scene's own.
    auto row = f.Row({.res = "same", .mission = "2", .totalStar = "2"}, 60);
    vh::Scene* scene = f.scene.Build<vh::SceneLogicBase>({.keyActors = {}});
    // Eight slots are enough for the largest outcome, four donuts plus two copies. They are plain
    // objects without an Actor, so the count below skips those left over.
    for (int i = 0; i < 8; ++i) engine::GameObject::CreateUI("Slot" + std::to_string(i), scene->ActorsNode.get());
    auto* treater = scene->gameObject()->AddComponent<vh::SceneTimeSameTreater>();
    treater->PreName = "donut";
    scene->ActorTreater = treater;
    engine::Random::InitState(seed);
    f.scene.Start(scene, row);
    f.scene.game.Step();
    const vh::Scene::ActorRefs& keys = scene->KeyActorList();
    EXPECT_EQ(keys.size() % 2, 0u);
    // The mission of 2 allows two pairs, hence four keys at most.
    EXPECT_LE(keys.size(), 4u) << "pairs stop once the mission is used up";
    // Written as i + 1 < size because size - 1 would wrap around for an empty list, which is a
    // valid outcome here.
    for (std::size_t i = 0; i + 1 < keys.size(); i += 2)
      EXPECT_EQ(keys[i]->gameObject()->name(), keys[i + 1]->gameObject()->name() + "(Clone)") << "the copy, then the actor";
    int placed = 0;
    for (int i = 0; i < scene->ActorsNode->transform()->childCount(); ++i)
      placed += scene->ActorsNode->transform()->GetChild(i)->gameObject()->GetComponent<vh::Actor>() ? 1 : 0;
    // One pair, for example, gives 2 keys and 4 + 1 = 5 placed actors; no pair gives 4.
    EXPECT_EQ(placed, 4 + static_cast<int>(keys.size()) / 2) << "four donuts and a copy per pair; no cake";
    EXPECT_TRUE(scene->ActorList().empty());
  }
}

// The scene carries only its own group: the treater holds the shared group while it lives, and
// without any asset there it says so instead of leaving the slots empty without a word.
TEST(SameTreaterTest, TheSharedGroupIsLoadedForTheSceneAndItsAbsenceIsLogged) {
  for (bool withAssets : {true, false}) {
    SCOPED_TRACE(withAssets);
    ModePlay f;
    vhtest::LogCapture log;
    // The bundle is only written, not loaded, so the check below proves that the treater loads it.
    if (withAssets) vhtest::WriteAssetBundle("scenes_donut", {}, {{"donut_a", vhtest::ActorTemplateJson("donut_a")}});
    auto row = f.Row({.res = "same", .mission = "1", .totalStar = "1"}, 60);
    vh::Scene* scene = f.scene.Build<vh::SceneLogicBase>({.keyActors = {}});
    for (int i = 0; i < 2; ++i) engine::GameObject::CreateUI("Slot" + std::to_string(i), scene->ActorsNode.get());
    auto* treater = scene->gameObject()->AddComponent<vh::SceneTimeSameTreater>();
    treater->PreName = "donut";
    scene->ActorTreater = treater;
    f.scene.Start(scene, row);
    f.scene.game.Step();
    if (withAssets) {
      EXPECT_TRUE(f.scene.resources->AsssetBundleLoaded("scenes_donut"));
      EXPECT_NE(scene->ActorsNode->FindChild("donut_a(Clone)"), nullptr);
    } else {
      EXPECT_TRUE(log.Contains("Same treater: no assets in group scenes_donut"));
    }
    // Destroyed at once rather than at the end of a frame, so that the group's release can be
    // checked on the next line.
    engine::DestroyImmediate(scene->gameObject());
    EXPECT_FALSE(f.scene.resources->AsssetBundleLoaded("scenes_donut")) << "the scene's end gives the group back";
  }
}

}  // namespace
