/*
 * Checks the treaters that choose a scene's key actors when it starts. Some cut down a list of
 * existing keys to the mission's number, others draw keys from plain actors, and the tests compare
 * the resulting key list, the actor list, the key flags and the icons. A scene is built first,
 * then the treater's fields are set, and only then is the scene started, since the choice is made
 * during the start. Random choices are run over fixed seeds, so the results can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modes/daynight/SceneDayNightLogic.h"
#include "modes/puzzles/SceneGreatWallTreater.h"
#include "modes/puzzles/ScenePuzzleTreater.h"
#include "modes/puzzles/SceneRandActorTreater.h"
#include "modes/puzzles/SceneRandomActorTreater.h"
#include "platform/math/Random.h"
#include "platform/object/World.h"
#include "scene/actor/ActorIcon.h"
#include "scene/actor/ActorVisibleDayNight.h"
#include "scene/actor/FoundClick.h"
#include "scene/logic/SceneLogic.h"
#include "scene/motion/AutoRotation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/modes/ModePlay.h"
#include "tests/support/scene/ActorBuilder.h"

namespace {

using vhtest::ModePlay;

// Stands for the logic while the scene is built.
class Placeholder : public engine::Component {};

// A scene of actors a0.. (keys or plain) with a treater, started with the mission.
struct TreaterPlay : ModePlay {
  // Makes the actors a0, a1 and so on, then attaches the treater without starting the scene. The
  // returned pointer lets a test change the treater's settings before Start. The mission also
  // serves as the total.
  template <class Treater>
  Treater* Build(int actors, bool keys, const std::string& mission) {
    row = Row({.mission = mission, .totalStar = mission}, 0);
    played = scene.Build<vh::SceneLogic>({.keyActors = {}});
    for (int i = 0; i < actors; ++i)
      made.push_back(vhtest::ActorBuilder({.name = "a" + std::to_string(i), .isKey = keys}).Build(played->ActorsNode.get()));
    auto* treater = played->gameObject()->AddComponent<Treater>();
    played->ActorTreater = treater;
    return treater;
  }
  void Start() {
    scene.Start(played, row);
    scene.game.Step();
  }
  // A reference whose actor is gone is listed as "?", so it shows up in a comparison instead of
  // crashing the test.
  std::vector<std::string> Names(const vh::Scene::ActorRefs& list) const {
    std::vector<std::string> names;
    for (const engine::Ref<vh::Actor>& actor : list) names.push_back(actor ? actor->gameObject()->name() : "?");
    return names;
  }
  std::vector<std::string> Keys() const { return Names(played->KeyActorList()); }

  std::shared_ptr<vh::SceneInfo> row;
  // Keeps the actors in the order they were built, including those the treater drops from the key
  // list, so their flags can still be checked.
  std::vector<vh::Actor*> made;
};

// The search includes inactive children, so a hidden icon counts too.
bool HasIcon(const vh::Actor* actor) { return actor->gameObject()->GetComponentInChildren<vh::ActorIcon>(true) != nullptr; }

TEST(RandActorTreaterTest, EightKeysAreCutToTheMissionInTemplateOrder) {
  std::map<std::string, int> dropped;
  constexpr int kPlays = 80;
  for (int seed = 0; seed < kPlays; ++seed) {
    engine::Random::InitState(seed);
    TreaterPlay f;
    f.Build<vh::SceneRandActorTreater>(8, true, "5")->RandStyle = vh::SceneRandActorTreater::RandActorStyle::None;
    f.Start();
    const std::vector<std::string> keys = f.Keys();
    ASSERT_EQ(keys.size(), 5u) << seed;
    // Names have a single digit, so alphabetical order is the same as the order of building.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << "template order, seed " << seed;
    int plain = 0;
    for (const vh::Actor* actor : f.made) {
      const bool listed = std::ranges::find(keys, actor->gameObject()->name()) != keys.end();
      EXPECT_EQ(actor->IsKey, listed) << "a cut key loses IsKey, seed " << seed;
      if (!listed) ++dropped[actor->gameObject()->name()], ++plain;
    }
    EXPECT_EQ(plain, 3);
  }
  // Each key leaves with chance 3/8 (30 of 80).
  for (int i = 0; i < 8; ++i) {
    const int times = dropped["a" + std::to_string(i)];
    // The expected 30 has a spread of about 4.3 (the root of 80 * 3/8 * 5/8), so the bounds lie
    // some three and a half spreads away. They catch a key that is favoured or spared without
    // demanding an exact count.
    EXPECT_GT(times, 15) << i;
    EXPECT_LT(times, 45) << i;
  }
}

TEST(RandActorTreaterTest, AListAtOrBelowTheMissionIsLeftAlone) {
  TreaterPlay f;
  // Three keys are fewer than the mission of 5, so there is nothing to cut and the missing two are
  // not made up.
  f.Build<vh::SceneRandActorTreater>(3, true, "5")->RandStyle = vh::SceneRandActorTreater::RandActorStyle::None;
  f.Start();
  EXPECT_EQ(f.Keys(), (std::vector<std::string>{"a0", "a1", "a2"}));
}

TEST(RandActorTreaterTest, AlikeNamedKeysAreThinnedToOne) {
  std::set<std::string> kept;
  for (int seed = 0; seed < 16; ++seed) {
    engine::Random::InitState(seed);
    TreaterPlay f;
    // Four keys match the mission of 4, so the cut to the mission removes nothing and the drop to
    // three comes from the alike names alone.
    auto* treater = f.Build<vh::SceneRandActorTreater>(4, true, "4");
    treater->RemoveSameActor = true;
    treater->RandStyle = vh::SceneRandActorTreater::RandActorStyle::None;
    // a1 and a3 are two of the same character.
    f.made[1]->Name = "twin";
    f.made[3]->Name = "twin";
    f.Start();
    const std::vector<std::string> keys = f.Keys();
    ASSERT_EQ(keys.size(), 3u) << seed;
    EXPECT_EQ(keys[0], "a0");
    // The list is either a0, a1, a2 or a0, a2, a3. When a1 stays, a2 is third, otherwise it moves
    // up to second.
    EXPECT_EQ(keys[1] == "a1" ? keys[2] : keys[1], "a2") << "the others keep their order";
    const bool firstKept = keys[1] == "a1";
    EXPECT_EQ(f.made[1]->IsKey, firstKept);
    EXPECT_EQ(f.made[3]->IsKey, !firstKept);
    kept.insert(firstKept ? "a1" : "a3");
  }
  // Over the 16 seeds both a1 and a3 must have been the one that stayed.
  EXPECT_EQ(kept.size(), 2u) << "either twin may stay";
}

TEST(RandActorTreaterTest, OneSideAtNightListsOnlyTheKeysShownAtNight) {
  TreaterPlay f;
  f.row = f.Row({.mission = "2", .totalStar = "2"}, 0);
  // A placeholder takes the logic's place because the day and night logic is added later, after
  // its background layers and colours exist.
  f.played = f.scene.Build<Placeholder>({.keyActors = {}});
  for (int i = 0; i < 2; ++i) {
    f.played->LogicBackgroundNodes.emplace_back(engine::GameObject::CreateUI("Layer" + std::to_string(i), f.played->gameObject()));
    f.played->LogicBackgroundColors.push_back(i == 0 ? engine::Color::white() : engine::Color::black());
  }
  // The object is inactive while the logic is added, so the night state is already set when the
  // object becomes active again.
  f.played->gameObject()->SetActive(false);
  f.played->gameObject()->AddComponent<vh::SceneDayNightLogic>()->InitDayNightState = vh::DayNightState::Night;
  f.played->gameObject()->SetActive(true);
  struct Shown {
    const char* name;
    bool day;
    bool night;
  };
  // Three of the five are shown at night: owl, cat and bat. With a mission of 2 one of them is
  // cut, while sun and lark are left out of the list for another reason and keep their key flag.
  const Shown actors[] = {{"sun", true, false}, {"owl", false, true}, {"cat", true, true}, {"bat", false, true}, {"lark", true, false}};
  for (const Shown& a : actors)
    f.made.push_back(vhtest::ActorBuilder({.name = a.name})
                         .With<vh::ActorVisibleDayNight>([a](vh::ActorVisibleDayNight& v) {
                           v.Day = a.day;
                           v.Night = a.night;
                         })
                         .Build(f.played->ActorsNode.get()));
  auto* treater = f.played->gameObject()->AddComponent<vh::SceneRandActorTreater>();
  f.played->ActorTreater = treater;
  f.Start();
  const std::vector<std::string> keys = f.Keys();
  ASSERT_EQ(keys.size(), 2u);
  for (const std::string& key : keys) EXPECT_TRUE(key == "owl" || key == "cat" || key == "bat") << key;
  EXPECT_TRUE(f.made[0]->IsKey) << "a key of the day stays a key";
  EXPECT_TRUE(f.made[4]->IsKey);
  int nightKeys = 0;
  for (int i : {1, 2, 3}) nightKeys += f.made[static_cast<std::size_t>(i)]->IsKey ? 1 : 0;
  EXPECT_EQ(nightKeys, 2) << "one night key was cut";
}

TEST(PuzzleTreaterTest, KeysAreDrawnOnceEachGetIconsAndMoveToTheEnd) {
  for (int seed = 0; seed < 8; ++seed) {
    engine::Random::InitState(seed);
    TreaterPlay f;
    // The actors start as plain ones, so the key flags and icons checked below come from the
    // treater.
    f.Build<vh::ScenePuzzleTreater>(6, false, "3");
    f.Start();
    const std::vector<std::string> keys = f.Keys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 3u) << "no actor drawn twice";
    const std::vector<std::string> all = f.Names(f.played->ActorList());
    ASSERT_EQ(all.size(), 6u);
    // The chosen actors are moved, not copied: the list still has six entries, and its last three
    // equal the key list in the same order.
    EXPECT_EQ(std::vector<std::string>(all.end() - 3, all.end()), keys) << "keys at the end in draw order";
    for (const vh::Actor* actor : f.made) {
      const bool key = std::ranges::find(keys, actor->gameObject()->name()) != keys.end();
      EXPECT_EQ(actor->IsKey, key);
      EXPECT_EQ(HasIcon(actor), key);
      if (key) {
        EXPECT_EQ(actor->Name, actor->gameObject()->name());
      }
      EXPECT_NE(actor->GetComponent<vh::AutoRotation>(), nullptr) << "every piece may turn";
    }
  }
}

TEST(PuzzleTreaterTest, PiecesSwapPlacesAtOnceAndEveryPeriodOfRealTime) {
  engine::Random::InitState(3);
  TreaterPlay f;
  auto* treater = f.Build<vh::ScenePuzzleTreater>(6, false, "2");
  treater->TimeRandom = 2.0f;
  // A multiset ignores which actor stands where but notices a lost or doubled place. The actors
  // start at 0, 100 and so on up to 500.
  std::multiset<float> places;
  for (int i = 0; i < 6; ++i) {
    f.made[static_cast<std::size_t>(i)]->transform()->SetLocalPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
    places.insert(100.0f * static_cast<float>(i));
  }
  auto Layout = [&f] {
    std::vector<float> xs;
    for (const vh::Actor* actor : f.made) xs.push_back(actor->transform()->localPosition().x);
    return xs;
  };
  f.Start();
  const std::vector<float> first = Layout();
  EXPECT_EQ(std::multiset<float>(first.begin(), first.end()), places) << "the same places, swapped";
  std::vector<std::vector<float>> layouts{first};
  for (int period = 0; period < 4; ++period) {
    // Slightly longer than the period of 2 s, so a swap falls due within the step.
    f.scene.game.StepSeconds(2.05);
    layouts.push_back(Layout());
    EXPECT_EQ(std::multiset<float>(layouts.back().begin(), layouts.back().end()), places);
  }
  std::set<std::vector<float>> distinct(layouts.begin(), layouts.end());
  // Five layouts were taken. Three different ones are enough, because a random swap may bring back
  // an earlier layout.
  EXPECT_GE(distinct.size(), 3u) << "the places change with the periods";
}

TEST(PuzzleTreaterTest, TooFewActorsForTheMissionMakeNoKeys) {
  // Both treaters must refuse in the same way: a log message, no keys at all instead of two, and
  // an actor list in its old order.
  for (bool wall : {false, true}) {
    TreaterPlay f;
    vhtest::LogCapture log;
    if (wall) f.Build<vh::SceneGreatWallTreater>(2, false, "3");
    else f.Build<vh::ScenePuzzleTreater>(2, false, "3");
    f.Start();
    EXPECT_TRUE(f.Keys().empty()) << wall;
    EXPECT_TRUE(log.Contains("Not enough actors for the mission, actors: 2 mission: 3")) << wall;
    EXPECT_EQ(f.Names(f.played->ActorList()), (std::vector<std::string>{"a0", "a1"})) << wall;
  }
}

TEST(GreatWallTreaterTest, KeysGetIconsAtTheOffsetAndAreFoundByOneTap) {
  engine::Random::InitState(5);
  TreaterPlay f;
  auto* treater = f.Build<vh::SceneGreatWallTreater>(5, false, "2");
  treater->ActorIconOffset = 0.25f;
  // Removes the click component from the actors before the start, so finding it on the keys later
  // proves that the treater added it.
  for (vh::Actor* actor : f.made) engine::DestroyImmediate(actor->GetComponent<vh::FoundClick>());
  f.Start();
  const std::vector<std::string> keys = f.Keys();
  ASSERT_EQ(keys.size(), 2u);
  const std::vector<std::string> all = f.Names(f.played->ActorList());
  EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()), keys);
  // Lets time pass before the taps, so that a single tap can count as a find.
  f.scene.game.StepSeconds(2.0);
  for (const engine::Ref<vh::Actor>& key : f.played->KeyActorList()) {
    ASSERT_NE(key->GetComponent<vh::FoundClick>(), nullptr);
    auto* icon = key->gameObject()->GetComponentInChildren<vh::ActorIcon>(true);
    ASSERT_NE(icon, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
    ASSERT_NE(rect, nullptr);
    // The treater's offset ends up as the vertical pivot of the icon.
    EXPECT_FLOAT_EQ(rect->pivot().y, 0.25f);
    vhtest::Tap(key.get());
    f.scene.game.Step();
  }
  // Two keys were tapped once and two finds were reported, so no second tap was needed.
  EXPECT_EQ(f.scene.follow->Count("find:1:"), 2);
}

TEST(RandomActorTreaterTest, TheMissionsCountOfDistinctActorsOrNone) {
  struct Case {
    int actors;
    const char* mission;
    std::size_t keys;
  };
  // Covers more actors than needed, exactly enough, and one too few. In the last case 3 actors for
  // a mission of 4 give no keys, not 3.
  for (const Case c : {Case{6, "4", 4}, Case{4, "4", 4}, Case{3, "4", 0}}) {
    TreaterPlay f;
    f.Build<vh::SceneRandomActorTreater>(c.actors, false, c.mission);
    f.Start();
    const std::vector<std::string> keys = f.Keys();
    ASSERT_EQ(keys.size(), c.keys) << c.actors;
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), c.keys);
    int flagged = 0;
    for (const vh::Actor* actor : f.made) {
      flagged += actor->IsKey ? 1 : 0;
      EXPECT_FALSE(HasIcon(actor)) << "no icons";
    }
    // Counts the flags on the actors themselves, so a key flag on an actor missing from the list
    // would be noticed.
    EXPECT_EQ(flagged, static_cast<int>(c.keys));
    EXPECT_EQ(f.played->ActorList().size(), static_cast<std::size_t>(c.actors)) << "the actor list stays as it was";
  }
}

}  // namespace
