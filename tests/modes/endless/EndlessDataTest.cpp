/*
 * Checks what an endless run's data holds when it is made: its shuffled sub-scene list, its props
 * from the settings, its record and the rank begin time. A RunPlay set up by Settings supplies the
 * catalogue that EndlessData reads, so it is built first in each test.
 */
#include "modes/endless/EndlessData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "modes/runs/RunData.h"
#include "platform/math/Random.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/loading/ModeSwitchTarget.h"
#include "tests/support/LogCapture.h"
#include "tests/support/runs/RunPlay.h"

namespace {

// Main rows with three sub-scenes, one and none, as the relations in Settings give them.
constexpr int kEndless = 40;
constexpr int kGarbage = 41;
constexpr int kNoSubScenes = 42;

vhtest::RunSettings Settings() {
  vhtest::RunSettings settings;
  settings.values = {{"EndlessPropHintCount", "3"}, {"EndlessPropHalfCount", "2"}, {"EndlessPropExtraTimeCount", "4"}};
  settings.mainRows = {vhtest::RunCatalogue::Row(kEndless, "endlessmode"), vhtest::RunCatalogue::Row(kGarbage, "garbage"),
                       vhtest::RunCatalogue::Row(kNoSubScenes, "emptymode"), vhtest::RunCatalogue::Row(401, "e_a"),
                       vhtest::RunCatalogue::Row(402, "e_b"), vhtest::RunCatalogue::Row(403, "e_c")};
  settings.relations = {{kEndless, "401,402,403"}, {kGarbage, "402"}, {kNoSubScenes, ""}};
  return settings;
}

TEST(EndlessDataTest, TheRunPlaysTheFirstOfItsShuffledCopyAndLeavesTheCatalogueInOrder) {
  vhtest::RunPlay f(Settings());
  for (int seed : {1, 2, 3, 4, 5, 6}) {
    engine::Random::InitState(seed);
    auto data = std::make_shared<vh::EndlessData>(kEndless, 1767225600);
    // The same draws on a plain list: as many passes as entries, two positions each.
    engine::Random::InitState(seed);
    std::vector<int> expected{401, 402, 403};
    for (int pass = 0; pass < 3; ++pass) {
      // The seed was set once for the run and again for this list, so both use the same draws in
      // the same order. a and b may be equal, which leaves that pass without effect.
      const int a = engine::Random::Range(0, 3);
      const int b = engine::Random::Range(0, 3);
      std::swap(expected[a], expected[b]);
    }
    EXPECT_EQ(data->SubSceneIds(), expected) << seed;
    EXPECT_EQ(data->CurrentSceneId(), expected.front()) << seed;
    // Asked twice, because one answer would not show that the run stays on its first entry.
    for (int visit = 0; visit < 2; ++visit) {
      auto target = std::dynamic_pointer_cast<vh::ModeSwitchTarget>(data->GetNextSceneTarget({}));
      ASSERT_NE(target, nullptr);
      EXPECT_EQ(target->TargetSceneId(), expected.front()) << "the run stays in its one sub-scene";
      EXPECT_EQ(target->ModeData().get(), static_cast<vh::IModeData*>(data.get()));
    }
  }
  // Six shuffles later the catalogue still has its own order, so each run worked on a copy.
  EXPECT_EQ(f.catalogue->scenes->GetRelationInfo(kEndless)->SubSceneId(), (std::vector<int>{401, 402, 403}));
}

TEST(EndlessDataTest, TheDataTakesItsPropsFromTheSettingsAndTheRecordOfTheMainRow) {
  vhtest::RunPlay f(Settings());
  const vh::EndlessData garbage(kGarbage, 1767225600);
  EXPECT_EQ(garbage.PropHintCount, 3);
  EXPECT_EQ(garbage.PropHalfCount, 2);
  EXPECT_EQ(garbage.PropExtraTimeCount, 4);
  EXPECT_EQ(garbage.FoundKeyActorCount, 0);
  ASSERT_NE(garbage.MainSceneData(), nullptr);
  EXPECT_EQ(garbage.MainSceneData()->sceneName, "garbage");
  EXPECT_EQ(garbage.CurrentSceneId(), 402);
  EXPECT_EQ(garbage.RankBeginTime(), 1767225600 - 604800);
  // The rank begins 604800 before the given time, so a start at 604800 gives exactly 0.
  EXPECT_EQ(vh::EndlessData(kGarbage, 604800).RankBeginTime(), 0);
}

TEST(EndlessDataTest, AMainSceneWithoutSubScenesCannotStart) {
  vhtest::RunPlay f(Settings());
  vhtest::LogCapture log;
  EXPECT_TRUE(vh::RunData::CanStart(kEndless));
  EXPECT_TRUE(vh::RunData::CanStart(kGarbage));
  EXPECT_FALSE(vh::RunData::CanStart(kNoSubScenes));
  EXPECT_TRUE(log.Contains("Run cannot start, no sub-scenes: 42"));
  // The object can still be made for a row without sub-scenes; it reports that it cannot start and
  // 0 as the current scene.
  const vh::EndlessData empty(kNoSubScenes, 1767225600);
  EXPECT_FALSE(empty.CanStart());
  EXPECT_EQ(empty.CurrentSceneId(), 0);
}

}  // namespace
