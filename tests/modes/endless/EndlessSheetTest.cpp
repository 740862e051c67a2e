/*
 * Checks the tag sheet and the target map without playing a run. The fixture loads set 7 from
 * memory into a sheet and starts a plain scene, which serves as the parent for slots. The first
 * tests ask the sheet which tags an actor has and which actors fit a rule, which depends on the
 * table alone. The later ones fill slots, because the live index, the drawable tags and the wanted
 * counts follow the actors now on show. The last test covers the order in which TagTargetMap gives
 * out its places.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/TableManager.h"
#include "modes/endless/EndlessSheet.h"
#include "modes/endless/TagTargetMap.h"
#include "platform/math/Random.h"
#include "scene/root/ActorTag.h"
#include "scene/root/Scene.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryTableSource.h"
#include "tests/support/modes/ModePlay.h"

namespace {

using Tags = std::vector<std::string>;

// Endless set 7 and the tags' text ids; "small" has text id 1, the empty tag none.
constexpr const char* kEndlessMode = R"({"EndlessMode": {"7": [
    {"ActorName": "fox", "Tag": "red,big"}, {"ActorName": "owl", "Tag": "red, big"}, {"ActorName": "bear", "Tag": "big,blue"},
    {"ActorName": "cat", "Tag": "blue"}, {"ActorName": "fox", "Tag": "x"}, {"ActorName": "mole", "Tag": ""},
    {"ActorName": "bee", "Tag": "red,,small"}], "8": []}})";
constexpr const char* kActorTags = R"({"ActorTag": [{"TagName": "red", "TextId": 3001}, {"TagName": "big", "TextId": 3002},
    {"TagName": "blue", "TextId": 3003}, {"TagName": "small", "TextId": 1}]})";

// Order matters: the tables are loaded before the sheet reads set 7, and the scene is built before
// Slot needs its actor node.
struct EndlessScene : vhtest::ModePlay {
  EndlessScene() {
    tables = engine::GameObject::Create("EndlessTables")
                 ->AddComponent<vh::TableManager>(std::make_unique<vhtest::MemoryTableSource>(
                     std::map<std::string, std::string>{{"Scene", kEndlessMode}, {"Table", kActorTags}}));
    tables->Initial();
    sheet.InitialByEndlessId(7);
    played = scene.Build<vh::SceneLogicBase>({.keyActors = {}});
    scene.Start(played, Row({}, 0));
  }
  // A filled endless slot showing the actor.
  vh::ActorTag* Slot(const std::string& actor) {
    // The running number keeps names apart, so the same actor can be shown in several slots at
    // once.
    auto* slot = engine::GameObject::CreateUI("slot_" + actor + std::to_string(++slots), played->ActorsNode.get())
                     ->AddComponent<vh::ActorTag>();
    // The slot learns its scene and sheet first; filling it then enters it in that sheet's live
    // index.
    slot->Initial(played, &sheet);
    EXPECT_TRUE(slot->SetActor(actor, sheet.GetTagByActorName(actor)));
    return slot;
  }

  vh::TableManager* tables = nullptr;
  vh::EndlessSheet sheet;
  int slots = 0;
};

// Drops the order, for lists where only the members matter.
std::set<std::string> AsSet(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

TEST(EndlessSheetTest, TagsSplitAtEveryCommaAsWrittenAndTheFirstRowOfANameWins) {
  // Opened before the fixture, because the message about the second fox row comes while the sheet
  // is loaded.
  vhtest::LogCapture log;
  EndlessScene f;
  EXPECT_EQ(log.Count("actorName has exist:fox"), 1);
  const std::vector<std::pair<std::string, Tags>> cases{
      {"fox", {"red", "big"}}, {"owl", {"red", " big"}}, {"mole", {}}, {"bee", {"red", "", "small"}}, {"ghost", {}}};
  for (const auto& [actor, tags] : cases) EXPECT_EQ(f.sheet.GetTagByActorName(actor), tags) << actor;
  EXPECT_FALSE(f.sheet.IsInSet("ghost"));
  EXPECT_TRUE(f.sheet.IsInSet("mole"));
  // The blank after the comma in owl's row is part of the tag, so " big" matches and "big" does
  // not.
  EXPECT_TRUE(f.sheet.CheckActorTag("owl", " big"));
  EXPECT_FALSE(f.sheet.CheckActorTag("owl", "big"));
  EXPECT_FALSE(f.sheet.CheckActorTag("ghost", "red"));
  EXPECT_EQ(log.Count("ActorNotFound:ghost tag:red"), 1);
  EXPECT_EQ(f.sheet.GetTextIdByTag("blue"), 3003);
  EXPECT_EQ(f.sheet.GetTextIdByTag("x"), 0);
}

struct CandidateCase {
  Tags required;
  Tags optional;
  std::set<std::string> expected;
};

TEST(EndlessSheetTest, CandidatesCarryEveryKnownRequiredTagAndOneOptionalTag) {
  EndlessScene f;
  // For big with red or blue, fox and bear fit, but owl doesn't, as its tag is " big". The empty
  // optional tag finds bee, whose row has two commas in a row; mole's empty text gives no tags at
  // all.
  const std::vector<CandidateCase> cases{
      {{"big"}, {"red", "blue"}, {"fox", "bear"}},
      {{"big", "blue"}, {"blue"}, {"bear"}},
      // A required tag nobody carries is passed over.
      {{"nothing"}, {"red"}, {"fox", "owl", "bee"}},
      {{}, {""}, {"bee"}},
      {{"big"}, {"red", "nothing"}, {"fox"}},
  };
  for (const CandidateCase& c : cases) {
    SCOPED_TRACE(vh::EndlessSheet::BuildTagKey(c.required, c.optional));
    EXPECT_EQ(AsSet(f.sheet.GetActorListByTag(c.required, c.optional)), c.expected);
    // The random pick must come from the same candidates as the list.
    EXPECT_TRUE(c.expected.contains(f.sheet.GetRandomActorByTag(c.required, c.optional)));
  }
}

TEST(EndlessSheetTest, NoCandidateLogsThreeErrorsAndAnswersNothing) {
  EndlessScene f;
  // Opened after the fixture, so the message about the doubled fox row stays out of the exact
  // comparison below.
  vhtest::LogCapture log;
  // Known required tags and no known optional tag: nobody.
  EXPECT_EQ(f.sheet.GetRandomActorByTag({"big", "red"}, {}), "");
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"NotFoundActor", "requireTag:big red ", "Tag:"}));
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 3);
}

TEST(EndlessSheetTest, TheTagKeySortsTheItemsAndTheSameRulesShareOneCachedList) {
  // The parts are _a, _b_r and _c: a required tag is marked with _r, so it can't be mistaken for
  // an optional one, and sorting makes the key independent of the order given.
  EXPECT_EQ(vh::EndlessSheet::BuildTagKey({"b"}, {"c", "a"}), "_a_b_r_c");
  EXPECT_EQ(vh::EndlessSheet::BuildTagKey({}, {}), "");
  EndlessScene f;
  const std::vector<std::string>& first = f.sheet.GetActorListByTag({"big"}, {"red", "blue"});
  const std::vector<std::string>& again = f.sheet.GetActorListByTag({"big"}, {"blue", "red"});
  // The same address proves that the second call, with its optional tags swapped, got the cached
  // list and not a new one.
  EXPECT_EQ(&first, &again);
  const std::vector<std::string>& none = f.sheet.GetActorListByTag({"big"}, {});
  EXPECT_TRUE(none.empty());
  // An empty result has a list of its own under its own key. The reference to the first list is
  // still used after this later lookup.
  EXPECT_NE(&none, &first);
}

TEST(EndlessSheetTest, TheLiveIndexFollowsTheFilledSlotsAndOffersDrawableTags) {
  EndlessScene f;
  vh::ActorTag* fox = f.Slot("fox");
  vh::ActorTag* bear = f.Slot("bear");
  vh::ActorTag* bee = f.Slot("bee");
  // Fox and bee show red, fox and bear show big, and bee alone shows the empty tag.
  EXPECT_EQ(f.sheet.GetActorCountByTag("red"), 2);
  EXPECT_EQ(f.sheet.GetActorCountByTag("big"), 2);
  EXPECT_EQ(f.sheet.GetActorCountByTag(""), 1);
  ASSERT_NE(f.sheet.GetActorTagListByTag("big"), nullptr);
  // The slots are listed in the order they were filled.
  EXPECT_EQ(*f.sheet.GetActorTagListByTag("big"), (std::vector<vh::ActorTag*>{fox, bear}));
  // Text ids 0 ("") and 1 ("small") are never drawable.
  EXPECT_EQ(AsSet(f.sheet.GetTagList()), (std::set<std::string>{"red", "big", "blue"}));

  f.sheet.RemoveActor(bee);
  // Bee was the last to show small, so the lookup gives null, not an empty list, while red merely
  // drops from 2 to 1.
  EXPECT_EQ(f.sheet.GetActorTagListByTag("small"), nullptr);
  EXPECT_EQ(f.sheet.GetActorCountByTag("small"), 0);
  EXPECT_EQ(f.sheet.GetActorCountByTag("red"), 1);
}

TEST(EndlessSheetTest, DrawingTopsTheTargetsUpWithReachableCounts) {
  EndlessScene f;
  f.Slot("cat");
  vh::TagTargetMap targets;
  // The draw adds to the given targets and returns just the new entries. Cat shows only blue, in
  // one slot, so the result can be nothing but blue with a count of 1.
  vh::TagTargetMap drawn = f.sheet.GetRandomTag(targets, 1);
  EXPECT_EQ(drawn.Entries(), (std::vector<vh::TagTargetMap::Entry>{{"blue", 1}}));
  EXPECT_EQ(targets.Entries(), drawn.Entries());

  // Full already: nothing drawn.
  vh::TagTargetMap full;
  for (const char* tag : {"a", "b", "c"}) full.Add(tag, 1);
  EXPECT_TRUE(f.sheet.GetRandomTag(full, 3).empty());
  EXPECT_EQ(full.size(), 3u);

  // Too few drawable tags: the draw ends with the ones there are.
  f.Slot("fox");
  vh::TagTargetMap some;
  // Cat shows blue and fox shows red and big, so three of the five places can be filled.
  EXPECT_EQ(f.sheet.GetRandomTag(some, 5).size(), 3u);
}

// A tag shown by two slots wants 2 three times in four; by three or more slots 1, 2 or 3 with
// 1/9, 3/9 and 5/9; never more than the slots showing it.
TEST(EndlessSheetTest, TheWantedCountIsTheLargerOfTwoDraws) {
  EndlessScene f;
  // Cat and bear both show blue, which makes the two slots of the first case.
  f.Slot("cat");
  f.Slot("bear");
  constexpr int kDraws = 900;
  // Big and red are targets already, so blue is the one drawn.
  const auto blueWanted = [&f] {
    std::map<int, int> wanted;
    for (int seed = 0; seed < kDraws; ++seed) {
      // A seed per draw makes the counts repeat exactly from run to run.
      engine::Random::InitState(seed);
      vh::TagTargetMap targets;
      targets.Add("big", 1);
      targets.Add("red", 1);
      f.sheet.GetRandomTag(targets, 3);
      // Two of three places are taken and big is already a target, so blue must fill the last one
      // and Find can't come back empty.
      ++wanted[*targets.Find("blue")];
    }
    return wanted;
  };
  std::map<int, int> wanted = blueWanted();
  EXPECT_EQ(wanted[1] + wanted[2], kDraws);
  // The larger of two draws from 1 and 2 is 1 only if both are 1, one time in four. That leaves
  // about 675 of 900 for 2, give or take 75.
  EXPECT_NEAR(wanted[2], kDraws * 3 / 4, kDraws / 12);

  f.Slot("cat");
  f.Slot("cat");
  wanted = blueWanted();
  // Four slots now show blue, yet the counts stop at 3. Of the nine pairs of draws, one gives 1
  // and five give 3, so about 100 and 500 of 900 are expected.
  EXPECT_EQ(wanted.size(), 3u);
  EXPECT_NEAR(wanted[1], kDraws / 9, kDraws / 18);
  EXPECT_NEAR(wanted[3], kDraws * 5 / 9, kDraws / 12);
}

TEST(TagTargetMapTest, AnEntryTakesTheMostRecentlyFreedPlace) {
  vh::TagTargetMap targets;
  for (const char* tag : {"a", "b", "c"}) EXPECT_TRUE(targets.Add(tag, 1));
  // A tag already present is refused, so it can't take up two places.
  EXPECT_FALSE(targets.Add("a", 2));
  EXPECT_TRUE(targets.Remove("b"));
  EXPECT_TRUE(targets.Remove("a"));
  EXPECT_FALSE(targets.Remove("a"));
  targets.Add("d", 2);
  targets.Add("e", 3);
  targets.Add("f", 1);
  using Entry = vh::TagTargetMap::Entry;
  // The places of a, b and c are 0, 1 and 2. Removing b and then a frees 1, then 0, so d takes 0
  // and e takes 1. With none free, f goes to the end.
  EXPECT_EQ(targets.Entries(), (std::vector<Entry>{{"d", 2}, {"e", 3}, {"c", 1}, {"f", 1}}));
  EXPECT_EQ(targets.size(), 4u);
}

}  // namespace
