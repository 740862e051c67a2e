// The saved-record tree over the player's own records: marks climb to the root, clearing walks
// down, and a removed record leaves no pointer behind.
#include <gtest/gtest.h>

#include "player/data/PlayerData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

struct RecordTreeTest : ::testing::Test {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world;
};

TEST_F(RecordTreeTest, AMarkClimbsFromAHomeMarkToTheRootAndClearingWalksTheTree) {
  vh::PlayerData& record = world.record();
  record.homeBlockMap["porch"].markMap["lamp"].uintVal1 = 4;
  record.homeBlockMap["attic"];
  record.InitialPlayerData();
  record.ClearDirty();

  vh::HomeBlockData& porch = record.homeBlockMap.at("porch");
  vh::HomeMarkData& lamp = porch.markMap.at("lamp");
  lamp.Dirty();
  EXPECT_TRUE(lamp.IsDirty());
  EXPECT_TRUE(porch.IsDirty());
  EXPECT_TRUE(record.IsDirty());
  EXPECT_FALSE(record.homeBlockMap.at("attic").IsDirty());

  record.ClearDirty();
  EXPECT_FALSE(lamp.IsDirty());
  EXPECT_FALSE(porch.IsDirty());
  EXPECT_FALSE(record.IsDirty());

  // A second fix-up links nothing twice over: one mark still reaches the root once.
  record.InitialPlayerData();
  record.ClearDirty();
  EXPECT_EQ(record.Children().size(), 2u);
  lamp.Dirty();
  EXPECT_TRUE(record.IsDirty());
}

TEST_F(RecordTreeTest, AnUnlinkedRecordMarksOnlyItselfAndKeepsItsMarkOverAClear) {
  vh::PlayerData& record = world.record();
  record.InitialPlayerData();
  record.ClearDirty();
  vh::HomeMarkData loose;
  loose.Dirty();
  record.ClearDirty();
  EXPECT_TRUE(loose.IsDirty());
  EXPECT_FALSE(record.IsDirty());
}

TEST_F(RecordTreeTest, NewAndRemovedBlocksLinkAndUnlinkBeforeTheRootIsCleared) {
  vh::PlayerData& record = world.record();
  record.InitialPlayerData();
  record.ClearDirty();

  vh::HomeBlockData* garden = record.NewBlockData("garden");
  ASSERT_NE(garden, nullptr);
  EXPECT_EQ(record.NewBlockData("garden"), nullptr);
  EXPECT_EQ(record.homeBlockMap.size(), 1u);
  EXPECT_EQ(garden->Parent(), &record);
  EXPECT_TRUE(record.IsDirty());

  record.ClearDirty();
  record.RemoveBlockData("garden");
  EXPECT_TRUE(record.IsDirty());
  EXPECT_TRUE(record.Children().empty());
  record.ClearDirty();  // walks no freed block (the sanitizer build checks this)
  record.RemoveBlockData("never");
  EXPECT_TRUE(record.IsDirty());
}

}  // namespace
