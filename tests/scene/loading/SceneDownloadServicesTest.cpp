/*
 * Checks the answers the download code gets about scenes: the sorted catalogue, single rows,
 * main-to-sub relations, a player's success count and the maker of the download follow. The
 * catalogue comes from rows written in the test, the success count from the fixture's fake player.
 */
#include <gtest/gtest.h>

#include "core/startup/StartupFollows.h"
#include "scene/loading/SceneDownloadServices.h"
#include "tests/scene/loading/SceneTargetFixture.h"

namespace vhtest {
namespace {

class SceneDownloadServicesTest : public SceneTargetFixture {};

TEST_F(SceneDownloadServicesTest, TheCatalogueAndThePlayerAnswerTheDownloadQuestions) {
  // The rows are given as 5, 1, 0 so that the expected order 0, 1, 5 can only come from sorting.
  // Scene 1 is disabled and must still be listed.
  StartCatalogue({SceneRow(3, "late", {{"Order", 5}, {"Enable", 1}}), SceneRow(1, "main", {{"Order", 1}, {"Enable", 0}}),
                  SceneRow(2, "sub", {{"Order", 0}, {"Enable", 1}})},
                 {{{"MainSceneId", 1}, {"SubSceneId", "2"}}});
  vh::SceneDownloadServices services;
  std::vector<std::string> order;
  for (const auto& row : services.SceneInfoOrder())
    order.push_back(row.ResourceName + (row.Enable ? "+" : "-") + std::to_string(row.Order));
  EXPECT_EQ(order, (std::vector<std::string>{"sub+0", "main-1", "late+5"}));
  ASSERT_TRUE(services.GetSceneRow(1));
  EXPECT_EQ(services.GetSceneRow(1)->ResourceName, "main");
  EXPECT_FALSE(services.GetSceneRow(9));
  EXPECT_EQ(services.GetRelationSubScenes(1), (std::vector<int>{2}));
  // The relation runs one way: 1 leads to 2, while 2 has no sub scenes.
  EXPECT_TRUE(services.GetRelationSubScenes(2).empty());
  // Without a player record the answer is empty, not zero.
  EXPECT_EQ(services.SceneSuccessCount("main"), std::nullopt);
  player.Add("main").success = 2;
  EXPECT_EQ(services.SceneSuccessCount("main"), 2);
  EXPECT_EQ(services.ResourceGroupTable(), nullptr);
  // The registration handed the follow's maker to start-up.
  ASSERT_TRUE(vh::StartupFollows::Installed().MakeBackendDownloadFollow);
  EXPECT_NE(vh::StartupFollows::Installed().MakeBackendDownloadFollow(), nullptr);
}

}  // namespace
}  // namespace vhtest
