// The fake pipeline the player suites book through: a whole package is in the record before
// any popup closes, and Finished waits for the popups.
#include "tests/support/player/FakeAwardPipeline.h"

#include <gtest/gtest.h>

#include "core/switch/ServiceProvider.h"
#include "player/data/BagManager.h"
#include "player/data/PlayerData.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

using vh::ResChangeLocation;
using vhtest::FakeAwardPipeline;

// The multiple of 3 applies to each entry: 50 gold becomes 150 and 2 of item 40001 become 6. Both
// are booked while the two popups, one per entry, are still open.
TEST(FakeAwardPipelineTest, APackageIsBookedWholeBeforeItsPopupsClose) {
  vhtest::TestGame game;
  vhtest::PlayerTestWorld world;
  FakeAwardPipeline pipeline;
  // Constructing the fake is enough to make it the provided service, so code under test that asks
  // for the pipeline reaches this object.
  ASSERT_EQ(vh::ServiceProvider<vh::IAwardPipeline>::Get(), &pipeline);
  pipeline.SetPackage("P1", {{10000001, 50}, {40001, 2}});
  const std::uint32_t goldBefore = world.record().gold;
  int finished = 0;

  pipeline.ShowAndAddAwardToPlayerDataByPackageId("P1", ResChangeLocation::PerDaySign, [&] { ++finished; }, 3, true);

  EXPECT_EQ(world.record().gold, goldBefore + 150);
  EXPECT_EQ(world.bag().GetItemCount(40001), 6);
  ASSERT_EQ(pipeline.popups().size(), 2u);
  EXPECT_EQ(pipeline.popups()[0].place, ResChangeLocation::PerDaySign);
  EXPECT_EQ(pipeline.popups()[1].count, 6);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(pipeline.openDeliveries(), 1u);

  pipeline.CloseAllPopups();
  // The second close finds nothing open; the callback must not run twice and the items must not be
  // booked again.
  pipeline.CloseAllPopups();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(pipeline.BookedCount(40001), 6);
}

// A refused request leaves no delivery behind, so its callback is dropped rather than called at
// once. Callers cannot count on it as a sign that the request was handled.
TEST(FakeAwardPipelineTest, UnknownPackagesAndNonPositiveMultiplesBookAndFinishNothing) {
  vhtest::TestGame game;
  vhtest::PlayerTestWorld world;
  FakeAwardPipeline pipeline;
  pipeline.SetPackage("P1", {{40001, 2}});
  int finished = 0;
  pipeline.ShowAndAddAwardToPlayerDataByPackageId("nope", ResChangeLocation::Other, [&] { ++finished; }, 1, true);
  pipeline.ShowAndAddAwardToPlayerDataByPackageId("P1", ResChangeLocation::Other, [&] { ++finished; }, 0, true);
  EXPECT_TRUE(pipeline.deliveries().empty());
  EXPECT_EQ(world.bag().GetItemCount(40001), 0);
  EXPECT_EQ(finished, 0);
}

// Dropping popups discards the pending callback. The later close has nothing left to finish, while
// the 4 items booked at the start stay in the bag.
TEST(FakeAwardPipelineTest, DroppedPopupsKeepTheBookingButNeverFinish) {
  vhtest::TestGame game;
  vhtest::PlayerTestWorld world;
  FakeAwardPipeline pipeline;
  int finished = 0;
  // The callback has to be set before the package is moved into the pipeline.
  vh::AwardPackage package(40001, 4);
  package.Finished = [&] { ++finished; };
  pipeline.ShowAndAddAwardToPlayerDataByClass(std::move(package), ResChangeLocation::NewPlayerGift);
  pipeline.DropOpenPopups();
  pipeline.CloseAllPopups();
  EXPECT_EQ(world.bag().GetItemCount(40001), 4);
  EXPECT_EQ(finished, 0);
}

}  // namespace
