/*
 * Checks how a run's data is built from the scene catalogue, shuffled and written back to the
 * player's record. The fixture sets up the catalogue that RunData looks up by scene id. A run
 * keeps its own copy of the sub-scene ids, while its results go to the main scene's record.
 */
#include "modes/runs/RunData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math/Random.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "tests/support/runs/RunCatalogue.h"
#include "tests/support/LogCapture.h"

namespace vhtest {
namespace {

class RunDataTest : public ::testing::Test {
 protected:
  TestGame game;
  // Scene 30 is the one that can start. Scene 32 has a row but no relation entry, and 99, used
  // below, has no row at all.
  RunCatalogue catalogue{{RunCatalogue::Row(30, "survivalmode", 90, 25), RunCatalogue::Row(31, "adventuremode"),
                          RunCatalogue::Row(32, "volumemode"), RunCatalogue::Row(301, "sub_a"),
                          RunCatalogue::Row(302, "sub_b"), RunCatalogue::Row(303, "sub_c"), RunCatalogue::Row(304, "sub_d")},
                         {{30, "301,302,303,304"}, {31, ""}}};
};

TEST_F(RunDataTest, ARunStartsOnlyWithAMainRowAndSubScenes) {
  LogCapture log;
  EXPECT_TRUE(vh::RunData::CanStart(30));
  EXPECT_FALSE(vh::RunData::CanStart(31));
  EXPECT_TRUE(log.Contains("Run cannot start, no sub-scenes: 31"));
  EXPECT_FALSE(vh::RunData::CanStart(32));
  EXPECT_TRUE(log.Contains("Run cannot start, no sub-scenes: 32"));
  EXPECT_FALSE(vh::RunData::CanStart(99));
  EXPECT_TRUE(log.Contains("Run cannot start, no main scene row: 99"));

  // The same check on a constructed object: building one for an id without a row must work and
  // leave its main record null.
  EXPECT_TRUE(vh::RunData(30, 1000000).CanStart());
  EXPECT_FALSE(vh::RunData(31, 1000000).CanStart());
  const vh::RunData missing(99, 1000000);
  EXPECT_FALSE(missing.CanStart());
  EXPECT_EQ(missing.MainSceneData(), nullptr);
}

TEST_F(RunDataTest, TheDataHoldsTheMainRowItsRecordAndThePeriod) {
  const vh::RunData data(30, 1767225600);
  ASSERT_TRUE(data.MainSceneInfo());
  EXPECT_EQ(data.MainSceneInfo()->BaseAward, 25);
  ASSERT_NE(data.MainSceneData(), nullptr);
  EXPECT_EQ(data.MainSceneData()->sceneName, "survivalmode");
  // The ranking period begins 604800 seconds before the refresh time given to the constructor.
  EXPECT_EQ(data.RankBeginTime(), 1767225600 - 604800);
  EXPECT_EQ(data.SubSceneIds(), (std::vector<int>{301, 302, 303, 304}));
}

TEST_F(RunDataTest, TheShuffleWorksOnTheRunsCopyAndLeavesTheCatalogueInOrder) {
  engine::Random::InitState(7);
  vh::RunData data(30, 1767225600);
  data.ShuffleSubScenes();
  // The same draws on a plain list: as many passes as entries, two positions each.
  engine::Random::InitState(7);
  std::vector<int> expected{301, 302, 303, 304};
  for (int pass = 0; pass < 4; ++pass) {
    const int a = engine::Random::Range(0, 4);
    const int b = engine::Random::Range(0, 4);
    std::swap(expected[a], expected[b]);
  }
  EXPECT_EQ(data.SubSceneIds(), expected);
  EXPECT_EQ(catalogue.scenes->GetRelationInfo(30)->SubSceneId(), (std::vector<int>{301, 302, 303, 304}));
}

TEST_F(RunDataTest, RecordsGoToTheMainScenesRecord) {
  vh::RunData data(30, 1767225600 + 60);
  data.RecordCount(3);
  EXPECT_EQ(data.MainSceneData()->success, 3u);
  EXPECT_EQ(data.MainSceneData()->totalTime, 3u);
  // The stamp is the test clock's time, not the refresh time, which is 60 seconds later.
  EXPECT_EQ(data.MainSceneData()->lastFinishTime, 1767225600);
}

}  // namespace
}  // namespace vhtest
