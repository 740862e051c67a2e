/*
 * Checks how the day/night treater fills a scene's empty slots with actors and twins from a bundle
 * of six templates, one _day and one _night for each of three animals. TwinScene's constructor
 * builds everything but does not start it; Start then runs the scene and one frame, after which
 * the key actors, the actor list and the visibility components can be read. The gap between the
 * two lets a test open its log capture first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/daynight/SceneDayNightDiffTreater.h"
#include "platform/math/Random.h"
#include "scene/actor/ActorVisibleDayNight.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/modes/ModePlay.h"
#include "tests/support/modes/UntreatedActor.h"

namespace {

using vhtest::ModePlay;

struct TwinScene {
  TwinScene(const std::string& mission, const std::string& total, int slots, bool reverse) {
    std::vector<std::pair<std::string, std::string>> templates;
    for (const char* name : {"fox_day", "fox_night", "owl_day", "owl_night", "cat_day", "cat_night"})
      templates.emplace_back(name, vhtest::ActorTemplateJson(name));
    vhtest::WriteAssetBundle("scenes_twins", {}, templates);
    f.scene.LoadBundle("scenes_twins");
    row = f.Row({.res = "twins", .mission = mission, .totalStar = total}, 60);
    // No key actors of its own, so whatever the list holds later was put there by the treater.
    scene = f.scene.Build<vh::SceneLogicBase>({.keyActors = {}});
    for (int i = 0; i < slots; ++i) engine::GameObject::CreateUI("Slot" + std::to_string(i), scene->ActorsNode.get());
    treater = scene->gameObject()->AddComponent<vh::SceneDayNightDiffTreater>();
    treater->PreName = "DAY";
    treater->Reverse = reverse;
    scene->ActorTreater = treater;
  }
  void Start() {
    f.scene.Start(scene, row);
    f.scene.game.Step();
  }
  ModePlay f;
  std::shared_ptr<vh::SceneInfo> row;
  vh::Scene* scene = nullptr;
  vh::SceneDayNightDiffTreater* treater = nullptr;
};

const vh::ActorVisibleDayNight* Visibility(const vh::Actor* actor) { return actor->GetComponent<vh::ActorVisibleDayNight>(); }

TEST(TwinTreaterTest, PairsShowOneTwinByDayAndTheOtherByNight) {
  engine::Random::InitState(3);
  TwinScene t("2", "2", 3, false);
  t.Start();
  const vh::Scene::ActorRefs& keys = t.scene->KeyActorList();
  ASSERT_EQ(keys.size(), 4u);
  // The list holds the pairs side by side, twin first: entries 0 and 1 are one pair, 2 and 3 the
  // next. Both share a parent slot.
  for (std::size_t i = 0; i < keys.size(); i += 2) {
    const vh::Actor* twin = keys[i].get();
    const vh::Actor* actor = keys[i + 1].get();
    ASSERT_NE(Visibility(actor), nullptr);
    ASSERT_NE(Visibility(twin), nullptr);
    EXPECT_TRUE(Visibility(actor)->Day) << "no day/night logic: the current state is day";
    EXPECT_FALSE(Visibility(actor)->Night);
    EXPECT_TRUE(Visibility(twin)->Night);
    EXPECT_TRUE(actor->IsKey && twin->IsKey);
    EXPECT_EQ(twin->transform()->parent(), actor->transform()->parent());
  }
  // Three slots give three actors and the two pairs add one twin each, hence five.
  EXPECT_EQ(t.scene->ActorList().size(), 3u + 2u) << "the unpaired actor and every key actor";
}

TEST(TwinTreaterTest, TooFewActorsOrAMissionBelowTheTotalStopWithAnError) {
  {
    TwinScene t("3", "3", 2, false);
    vhtest::LogCapture log;
    t.Start();
    EXPECT_TRUE(log.Contains("Day/night treater: fewer actors than the mission: 3"));
    // Without Reverse a shortage still pairs what there is: two actors and two twins. The reversed
    // case below leaves the list empty.
    EXPECT_EQ(t.scene->KeyActorList().size(), 4u) << "the two actors there were are paired";
  }
  {
    TwinScene t("3", "3", 2, true);
    vhtest::LogCapture log;
    t.Start();
    EXPECT_TRUE(log.Contains("Day/night treater: fewer actors than the mission: 3"));
    EXPECT_TRUE(t.scene->KeyActorList().empty());
  }
  {
    TwinScene t("1", "2", 2, false);
    vhtest::LogCapture log;
    t.Start();
    EXPECT_TRUE(log.Contains("Mission num not equal to Totalstar num!!!"));
    EXPECT_EQ(t.scene->ActorsNode->transform()->childCount(), 2) << "no slot filled";
  }
}

TEST(TwinTreaterTest, ReverseKeepsTheKeyActorsInBothStates) {
  engine::Random::InitState(5);
  TwinScene t("1", "1", 3, true);
  t.Start();
  const vh::Scene::ActorRefs& keys = t.scene->KeyActorList();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(Visibility(keys[0].get()), nullptr) << "a key actor shows in both states";
  // Here the roles swap: the one key actor stays plain and the two others are paired, 3 + 2 = 5.
  EXPECT_EQ(t.scene->ActorList().size(), 3u + 2u) << "two actors got a twin each";
}

}  // namespace
