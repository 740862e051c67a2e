// The treater demo scenes as they ship: the keys each treater draws, what it does to the
// pieces on screen, and the mission won by tapping the drawn keys.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "modes/puzzles/ScenePuzzleTreater.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "scene/actor/ActorIcon.h"
#include "scene/actor/FoundClick.h"
#include "scene/data/SceneData.h"
#include "scene/hud/SceneSpriteIconItem.h"
#include "tests/app/puzzleplays/PuzzleSceneGame.h"

namespace {

constexpr int kToyBox = 225;
constexpr int kPantry = 226;
constexpr int kLanternWall = 227;

using Place = std::pair<float, float>;

std::vector<Place> PlacesOf(const vh::ScenePuzzleTreater& treater) {
  std::vector<Place> places;
  for (const engine::Ref<engine::Transform>& piece : treater.Pieces())
    places.emplace_back(piece->localPosition().x, piece->localPosition().y);
  return places;
}

std::vector<float> TurnsOf(const vh::ScenePuzzleTreater& treater) {
  std::vector<float> turns;
  for (const engine::Ref<engine::Transform>& piece : treater.Pieces()) turns.push_back(piece->localRotation().EulerZ());
  return turns;
}

// A turn's angle folded into [0, 360).
float Folded(float degrees) {
  const float folded = std::fmod(std::round(degrees), 360.0f);
  return folded < 0 ? folded + 360.0f : folded;
}

std::set<std::string> NamesOf(const vh::Scene::ActorRefs& actors) {
  std::set<std::string> names;
  for (const engine::Ref<vh::Actor>& actor : actors) names.insert(actor->gameObject()->name());
  return names;
}

class TreaterScenePlayTest : public vhtest::PuzzleSceneGame {
 protected:
  // The treater drew `keys` distinct keys among the actors, named after their objects, each
  // shown in the HUD by the icon object of that name.
  void ExpectDrawn(const vh::Scene& scene, std::size_t actors, std::size_t keys, const std::string& iconName) {
    ASSERT_EQ(scene.ActorList().size(), actors);
    ASSERT_EQ(scene.KeyActorList().size(), keys);
    EXPECT_EQ(NamesOf(scene.KeyActorList()).size(), keys);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_EQ(Hud()->GetItemMap().size(), keys);
    for (const engine::Ref<vh::Actor>& key : scene.KeyActorList()) {
      SCOPED_TRACE(key->gameObject()->name());
      EXPECT_TRUE(key->IsKey);
      EXPECT_EQ(key->Name, key->gameObject()->name());
      vh::SceneSpriteIconItem* item = Hud()->Item(key->Name);
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(item->ActorIcon);
      EXPECT_EQ(item->ActorIcon->gameObject()->name(), iconName);
    }
  }
  // Every drawn key tapped, the mission's pause menu left by its exit: the result of the visit.
  void WinAndExit(vh::Scene& scene) {
    const vh::Scene::ActorRefs keys = scene.KeyActorList();
    for (const engine::Ref<vh::Actor>& key : keys) Tap(key.get());
    game.StepSeconds(2.0);
    ASSERT_NE(Window("SetupMenuWindow"), nullptr) << "the mission opens the pause menu";
    TapControl("SetupMenuWindow", "Panel/Exit", 3.0);
  }
};

TEST_F(TreaterScenePlayTest, TheToyBoxDrawsThreeToysThatTurnAndSwapPlacesEveryFiveSeconds) {
  vh::Scene* scene = Enter(kToyBox);
  ASSERT_NE(scene, nullptr) << LastLog();
  auto* treater = scene->GetComponent<vh::ScenePuzzleTreater>();
  ASSERT_NE(treater, nullptr);
  ASSERT_EQ(treater->Pieces().size(), 6u);

  // Three toys are keys with the icons the treater copied; they stand last in the actor list.
  ExpectDrawn(*scene, 6, 3, "ActonIcon");
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(scene->ActorList()[i]->IsKey);
    EXPECT_EQ(scene->ActorList()[3 + i].get(), scene->KeyActorList()[i].get());
  }

  // The toys keep the six places of the box between them, swapped every five seconds of real
  // time, and each turns by a quarter after at most four seconds.
  const std::set<Place> box{{-300, 290}, {300, 290}, {-300, 0}, {300, 0}, {-300, -290}, {300, -290}};
  std::vector<Place> places = PlacesOf(*treater);
  std::vector<float> turns = TurnsOf(*treater);
  std::vector<int> swapFrames;
  std::vector<int> turnsSeen(6, 0);
  const int start = engine::Time::frameCount();
  while (engine::Time::frameCount() < start + 16 * 60) {
    game.Step();
    const std::vector<Place> now = PlacesOf(*treater);
    ASSERT_EQ(std::set<Place>(now.begin(), now.end()), box) << "frame " << engine::Time::frameCount();
    if (now != places) swapFrames.push_back(engine::Time::frameCount());
    places = now;
    const std::vector<float> turned = TurnsOf(*treater);
    for (std::size_t i = 0; i < 6; ++i) {
      if (turned[i] == turns[i]) continue;
      EXPECT_EQ(Folded(turned[i] - turns[i]), 90.0f) << "toy " << i;
      if (engine::Time::frameCount() - start <= 4 * 60 + 1) ++turnsSeen[i];
    }
    turns = turned;
  }
  ASSERT_GE(swapFrames.size(), 2u) << "swaps at frames " << ::testing::PrintToString(swapFrames);
  // Five seconds apart, give or take a frame (a draw may leave every toy where it stood).
  for (std::size_t i = 1; i < swapFrames.size(); ++i) {
    const int late = (swapFrames[i] - swapFrames[i - 1]) % (5 * 60);
    EXPECT_TRUE(late <= 1 || late >= 5 * 60 - 1) << ::testing::PrintToString(swapFrames);
  }
  for (std::size_t i = 0; i < 6; ++i) EXPECT_GE(turnsSeen[i], 1) << "toy " << i << " did not turn in four seconds";

  // A toy that is no key finds nothing; the three keys, wherever they stand now, win the box.
  Tap(scene->ActorList()[0].get());
  EXPECT_EQ(FoundCount(*scene), 0);
  log.Clear();
  WinAndExit(*scene);
  EXPECT_EQ(log.Count("Pause menu result: found 3 this visit 3 moons 0"), 1) << LastLog();
  vh::SceneData* record = vh::Myself::GetSingleton()->PlayerData()->GetScene("toyshuffle");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetFoundKeyCount(), 3);
  EXPECT_EQ(record->success, 1u);
}

TEST_F(TreaterScenePlayTest, ThePantryDrawsFourFoodsThatShowTheirOwnIconsAndNoOthers) {
  vh::Scene* scene = Enter(kPantry);
  ASSERT_NE(scene, nullptr) << LastLog();
  // The treater copies no picture: the keys' icons are the template's own.
  ExpectDrawn(*scene, 7, 4, "ActorIcon");
  std::vector<vh::Actor*> others;
  for (const engine::Ref<vh::Actor>& actor : scene->ActorList()) {
    SCOPED_TRACE(actor->gameObject()->name());
    EXPECT_EQ(actor->gameObject()->FindChild("ActonIcon"), nullptr);
    const bool key = NamesOf(scene->KeyActorList()).contains(actor->gameObject()->name());
    EXPECT_EQ(actor->IsKey, key);
    if (!key) others.push_back(actor.get());
  }
  ASSERT_EQ(others.size(), 3u);
  Tap(others.front());
  EXPECT_EQ(FoundCount(*scene), 0);
  WinAndExit(*scene);
  EXPECT_EQ(log.Count("Pause menu result: found 4 this visit 4 moons 0"), 1) << LastLog();
}

TEST_F(TreaterScenePlayTest, TheLanternWallLetsOnlyItsFourDrawnKeysBeTapped) {
  vh::Scene* scene = Enter(kLanternWall);
  ASSERT_NE(scene, nullptr) << LastLog();
  ExpectDrawn(*scene, 9, 4, "ActonIcon");
  for (std::size_t i = 0; i < 9; ++i) {
    vh::Actor* actor = scene->ActorList()[i].get();
    SCOPED_TRACE(actor->gameObject()->name());
    // The keys stand last, each with a one-tap find; the rest of the wall has none.
    EXPECT_EQ(actor->IsKey, i >= 5);
    EXPECT_EQ(actor->GetComponent<vh::FoundClick>() != nullptr, i >= 5);
  }
  // The treater's icons stand on the offset.
  for (const engine::Ref<vh::Actor>& key : scene->KeyActorList()) {
    SCOPED_TRACE(key->Name);
    vh::SceneSpriteIconItem* item = Hud()->Item(key->Name);
    ASSERT_TRUE(item && item->ActorIcon);
    auto* rect = dynamic_cast<engine::RectTransform*>(item->ActorIcon->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->pivot().y, 0.3f);
  }
  // A thing on the wall that is no key takes no tap.
  Tap(scene->ActorList()[0].get());
  EXPECT_FALSE(scene->ActorList()[0]->IsFound());
  log.Clear();
  WinAndExit(*scene);
  EXPECT_EQ(log.Count("Pause menu result: found 4 this visit 4 moons 0"), 1) << LastLog();
}

}  // namespace
