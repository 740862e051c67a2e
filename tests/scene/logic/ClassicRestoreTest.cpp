/*
 * Checks how a record from an earlier visit is reconciled with the key actors the scene really
 * has. The tests write found flags into the record through Earlier, start the scene, and compare
 * the actors, the record and the follow log.
 */
#include <gtest/gtest.h>

#include "tests/scene/logic/ClassicFixture.h"

namespace {

using classictest::ClassicFixture;
using vh::SceneInfo;

TEST(ClassicRestoreTest, AVisitRestoresTheFoundFlagsOfTheRecord) {
  struct Case {
    const char* name;
    SceneInfo::SceneType type;
    std::vector<std::string> foundBefore;  // "gone" is a key actor the template no longer has
    std::uint32_t successBefore;
    std::vector<std::string> shownFound;
    std::uint32_t successAfter;
    int allReports;
  };
  // With mission 2, two earlier finds and no success raise success to 1, while one find leaves it
  // at 0. The Special type drops its flags but keeps its success of 1.
  const Case cases[] = {
      {"a key actor the template lost is forgotten", SceneInfo::SceneType::Normal, {"key_a", "gone"}, 0, {"key_a"}, 0, 0},
      {"enough finds without a success get the first one", SceneInfo::SceneType::Normal, {"key_a", "key_b"}, 0,
       {"key_a", "key_b"}, 1, 0},
      {"every key actor found reports the whole scene", SceneInfo::SceneType::Normal, {"key_a", "key_b", "key_c"}, 3,
       {"key_a", "key_b", "key_c"}, 3, 1},
      {"a family that keeps no flags starts with nothing found", SceneInfo::SceneType::Special, {"key_a", "gone"}, 1, {}, 1, 0},
  };
  for (const Case& c : cases) {
    ClassicFixture f;
    vh::SceneData& data = f.Earlier({.mission = "2", .totalStar = "3", .type = c.type});
    // Written straight into the map, which also creates an entry for "gone", a name no actor in
    // the scene answers to.
    for (const std::string& name : c.foundBefore) data.keyState[name].beFound = true;
    data.success = c.successBefore;
    f.Play({});

    std::vector<std::string> shown;
    for (const auto& actor : f.scene->KeyActorList())
      if (actor->IsFound()) shown.push_back(actor->ActorName());
    EXPECT_EQ(shown, c.shownFound) << c.name;
    EXPECT_EQ(data.keyState.count("gone"), 0u) << c.name;
    EXPECT_EQ(data.GetFoundKeyCount(), static_cast<int>(c.shownFound.size())) << c.name;
    EXPECT_EQ(data.success, c.successAfter) << c.name;
    EXPECT_EQ(f.follow->Count("all:1"), c.allReports) << c.name;
    // Earlier does not count as a visit; only the start of the scene does.
    EXPECT_EQ(data.enter, 1u) << c.name;
  }
}

TEST(ClassicRestoreTest, ARecordThatLostAKeyActorIsWrittenAgainAtTheSceneStart) {
  ClassicFixture f;
  vh::SceneData& data = f.Earlier({.mission = "2", .totalStar = "3"});
  data.keyState["gone"].beFound = true;
  // Clears the marks left by the setup, so a dirty record afterwards can only come from
  // SceneInitial dropping "gone".
  data.ClearDirty();
  vh::Scene* scene = f.Build<vh::SceneLogic>({});
  scene->SceneInitial(f.row, &data);
  EXPECT_TRUE(data.IsDirty());
  EXPECT_EQ(data.keyState.count("gone"), 0u);
}

}  // namespace
