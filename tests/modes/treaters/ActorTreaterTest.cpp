/*
 * Checks how pictures named by prefix, number and body part are handed out to untreated actors
 * when a scene starts. Bundle names are parsed by the pattern, gathered into sets by number and
 * shuffled, and each actor takes a set of its prefix onto its body parts. The mission then decides
 * how many candidates become key actors. TreaterScene builds the bundle, row, scene and treater; a
 * test places its actors next and calls Start last, since the treatment runs from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "modes/treaters/PicturePattern.h"
#include "modes/treaters/SceneActorTreater.h"
#include "platform/math/Random.h"
#include "scene/actor/ActorIcon.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/modes/ModePlay.h"
#include "tests/support/modes/UntreatedActor.h"

namespace {

using vhtest::ModePlay;

// Gives an empty string both when the body part has no image and when the image has no sprite, so
// "" reads as undressed. The part is not range checked.
std::string SpriteOf(const vh::Actor* actor, int part) {
  const engine::Image* image = actor->BodyPart[static_cast<std::size_t>(part)].get();
  return image && image->sprite() ? image->sprite()->name : "";
}

TEST(PicturePatternTest, AssetNamesGiveSetNumbersAndParts) {
  struct Case {
    const char* prefix;
    const char* name;
    bool matches;
    const char* number;
    const char* part;
  };
  // A name is accepted when the prefix followed by digits occurs exactly once in it. The prefix is
  // taken literally: "a.b" does not match "axb1", and "a+" needs a real plus sign.
  const std::vector<Case> cases{
      {"cat", "cat1", true, "1", ""},
      {"cat", "cat1_legl", true, "1", "legl"},
      {"cat", "cat1_LEGL", true, "1", ""},  // the part names are lower case: the match ends first
      {"cat", "cat12__head", true, "12", "head"},
      {"cat", "bigcat2", true, "2", ""},  // not anchored
      {"cat", "cat1_cat2", false, "", ""},  // two matches
      {"cat", "cat", false, "", ""},
      {"cat", "dog3", false, "", ""},
      {"cat(", "cat(7_body", true, "7", "body"},  // the prefix as written
      {"cat(", "cat7", false, "", ""},
      {"a.b", "axb1", false, "", ""},
      {"a+", "a+3", true, "3", ""},
      {"a+", "aa3", false, "", ""},
  };
  for (const Case& c : cases) {
    const auto match = vh::PicturePattern(c.prefix).Single(c.name);
    // A mismatch ends the test here, so the lines below only read a match that was expected.
    ASSERT_EQ(match.has_value(), c.matches) << c.prefix << " " << c.name;
    if (!match) continue;
    EXPECT_EQ(match->number, c.number) << c.name;
    EXPECT_EQ(match->part, c.part) << c.name;
  }
}

// Mission and star total get the same number. The scene is built without key actors, so whatever
// ends up in the key list was put there by the treater.
struct TreaterScene {
  explicit TreaterScene(const std::vector<std::string>& sprites, const std::string& mission = "3") {
    vhtest::WriteAssetBundle("scenes_tree", sprites);
    f.scene.LoadBundle("scenes_tree");
    row = f.Row({.res = "tree", .mission = mission, .totalStar = mission}, 0);
    scene = f.scene.Build<vh::SceneLogicBase>({.keyActors = {}});
    f.played = scene;
    treater = scene->gameObject()->AddComponent<vh::SceneActorTreater>();
    scene->ActorTreater = treater;
  }
  // Actors under test must already be placed, as the treater works on what it finds in the scene
  // at this point.
  void Start() {
    f.scene.Start(scene, row);
    f.scene.game.Step();
  }
  // Relies on a Ref turning false once its actor is destroyed; raw pointers could not be counted
  // this way.
  static int Alive(const std::vector<engine::Ref<vh::Actor>>& actors) {
    int alive = 0;
    for (const engine::Ref<vh::Actor>& actor : actors) alive += actor ? 1 : 0;
    return alive;
  }

  ModePlay f;
  std::shared_ptr<vh::SceneInfo> row;
  vh::Scene* scene = nullptr;
  vh::SceneActorTreater* treater = nullptr;
};

TEST(ActorTreaterTest, PicturesOfAPrefixFormSetsByNumber) {
  // Five pictures give two sets: "dog1" has another prefix and "cat1_cat2" matches twice, so both
  // drop out. "cat1_body" and "cat1_head" share number 1.
  TreaterScene t({"cat1_body", "cat1_head", "cat2", "dog1", "cat1_cat2"}, "0");
  t.Start();
  std::vector<vh::ActorResName> sets = t.treater->GetPictureByRnd("cat");
  ASSERT_EQ(sets.size(), 2u);
  // The sets come back in random order, so they are sorted by number before being compared.
  std::sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a.Middlefix < b.Middlefix; });
  EXPECT_EQ(sets[0].Middlefix, "1");
  EXPECT_EQ(sets[0].ResNames[0], "cat1_body");
  EXPECT_EQ(sets[0].ResNames[1], "cat1_head");
  EXPECT_EQ(sets[1].ResNames[0], "cat2");
  // "cat2" names no part and lands in the body slot, which leaves the head slot of its set empty.
  EXPECT_EQ(sets[1].ResNames[1], "");
}

TEST(ActorTreaterTest, AddPartIgnoresCaseAndFilesAnEmptyPartUnderBody) {
  vh::ActorResName set;
  // Slots are fixed per part: an empty part goes to 0, "armr" to 3 and "legl" to 4, whatever the
  // case.
  set.AddPart("a", "LegL");
  set.AddPart("b", "");
  set.AddPart("c", "ARMR");
  EXPECT_EQ(set.ResNames[4], "a");
  EXPECT_EQ(set.ResNames[0], "b");
  EXPECT_EQ(set.ResNames[3], "c");
}

TEST(ActorTreaterTest, TheMissionIsDrawnFromTheCandidatesAndTheRestGoOrStayPlain) {
  for (bool hideOther : {true, false}) {
    engine::Random::InitState(7);
    TreaterScene t({"cat1", "cat2", "cat3", "cat4", "cat5"});
    t.treater->HideOther = hideOther;
    // Held as Refs because with HideOther the actors not drawn are destroyed during Start.
    std::vector<engine::Ref<vh::Actor>> candidates;
    for (int i = 0; i < 5; ++i)
      candidates.emplace_back(vhtest::BuildUntreated(t.scene->ActorsNode.get(), {"u" + std::to_string(i), "cat"}));
    t.Start();
    ASSERT_EQ(t.scene->KeyActorList().size(), 3u);
    // The mission is 3 and there are 5 candidates. With HideOther the other 2 are removed; without
    // it they stay as non-key actors and are dressed too, which is why all five pictures then
    // appear.
    EXPECT_EQ(t.Alive(candidates), hideOther ? 3 : 5);
    std::set<std::string> pictures;
    int plain = 0;
    for (const engine::Ref<vh::Actor>& actor : candidates) {
      if (!actor) continue;
      pictures.insert(SpriteOf(actor.get(), 0));
      plain += actor->IsKey ? 0 : 1;
    }
    EXPECT_EQ(plain, hideOther ? 0 : 2);
    EXPECT_EQ(pictures.size(), hideOther ? 3u : 5u) << "actors sharing a prefix get different sets";
    EXPECT_EQ(pictures.count(""), 0u);
  }
}

TEST(ActorTreaterTest, SetsThatRunOutAreShuffledAgainWithAnError) {
  // Two sets for three actors: the first two take different ones, and the third asks for index 2
  // of a list of 2. That logs the error and draws again, so the third is still dressed.
  TreaterScene t({"cat1", "cat2"});
  vhtest::LogCapture log;
  std::vector<vh::Actor*> actors;
  for (int i = 0; i < 3; ++i)
    actors.push_back(vhtest::BuildUntreated(t.scene->ActorsNode.get(), {"u" + std::to_string(i), "cat", false}));
  t.Start();
  EXPECT_NE(SpriteOf(actors[0], 0), SpriteOf(actors[1], 0));
  EXPECT_NE(SpriteOf(actors[2], 0), "");
  EXPECT_TRUE(log.Contains("reslist out of range, prefix:cat actor:u2 listCount:2 Id:2"));
}

TEST(ActorTreaterTest, TooFewCandidatesOrNoPicturesLeaveTheActorsAsTheyAre) {
  {
    // The default mission of 3 meets a single candidate. The draw is given up as a whole: no key
    // actor is made and the candidate keeps its empty picture.
    TreaterScene t({"cat1"});
    vhtest::LogCapture log;
    vh::Actor* key = vhtest::BuildUntreated(t.scene->ActorsNode.get(), {"k", "cat"});
    vh::Actor* plain = vhtest::BuildUntreated(t.scene->ActorsNode.get(), {"p", "cat", false});
    t.Start();
    EXPECT_TRUE(log.Contains("Not enough that count untreated actor: 1"));
    EXPECT_TRUE(t.scene->KeyActorList().empty());
    EXPECT_EQ(SpriteOf(key, 0), "");
    EXPECT_EQ(SpriteOf(plain, 0), "cat1") << "plain actors are dressed before the check";
  }
  {
    // Here the mission can be met, but the bundle has no picture for the prefix. The actor still
    // becomes key; it merely stays undressed.
    TreaterScene t({"dog1"}, "1");
    vhtest::LogCapture log;
    vh::Actor* key = vhtest::BuildUntreated(t.scene->ActorsNode.get(), {"k", "cat"});
    t.Start();
    EXPECT_TRUE(log.Contains("reslist out of range, prefix:cat actor:k listCount:0 Id:0"));
    EXPECT_EQ(SpriteOf(key, 0), "");
    EXPECT_EQ(t.scene->KeyActorList().size(), 1u);
  }
}

TEST(ActorTreaterTest, AKeyActorsIconTakesItsPicture) {
  TreaterScene t({"cat1_body"}, "1");
  vh::Actor* key = vhtest::BuildUntreated(t.scene->ActorsNode.get(), {"k", "cat", true, true});
  t.Start();
  // The argument true includes inactive children, so the icon is found even while it is hidden.
  auto* icon = key->gameObject()->GetComponentInChildren<vh::ActorIcon>(true);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(SpriteOf(key, 0), "cat1_body");
  ASSERT_NE(icon->BodyPart[0]->sprite(), nullptr);
  EXPECT_EQ(icon->BodyPart[0]->sprite()->name, "cat1_body");
}

}  // namespace
