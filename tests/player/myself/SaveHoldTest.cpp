// Holds on the current player's saves: what the save step, the upload, the pause and the
// account's end write while a hold lives, and after the last one goes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "core/net/GameServer.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "tests/support/login/LoginWorld.h"

namespace {

constexpr const char* kAccount = "dana";
constexpr const char* kHeldLine = "The player data is held until the award is booked.";

class SaveHoldTest : public ::testing::Test {
 protected:
  // A logged-in player whose first save is behind it.
  vh::Myself& LogIn(bool online) { return world.StartLoggedIn(kAccount, online); }
  vh::PlayerData& record() { return *world.myself().PlayerData(); }
  int SavedGold() { return (*world.SavedRecord(kAccount))["gold"].get<int>(); }

  vhtest::LoginWorld world;
};

// The gold of 3 is saved and sent; the 4 more made under the hold reach neither the file nor
// the server until the hold goes.
TEST_F(SaveHoldTest, NoSaveWritesWhileHeldAndTheFirstAfterTheReleaseWritesEverything) {
  vh::Myself& myself = LogIn(true);
  world.RunSeconds(5.5);
  ASSERT_EQ(world.server.Count("UpdatePlayerDataReq"), 1);
  record().AddGold(3);
  world.Frame();
  ASSERT_EQ(SavedGold(), 3);
  world.log.Clear();

  vh::SaveHold hold = myself.HoldSaves();
  record().AddGold(4);
  world.RunSeconds(4.2);  // frames of the save task and the next upload
  myself.ApplicationPause();
  EXPECT_EQ(world.server.Count("UpdatePlayerDataReq"), 2);
  EXPECT_EQ((*world.server.StoredRecord(kAccount))["gold"], 3);
  EXPECT_EQ(SavedGold(), 3);
  EXPECT_EQ(world.log.Count("Save player data:"), 0);
  // The upload's save-first and the pause said so; the save task stayed quiet.
  EXPECT_EQ(world.log.Count(kHeldLine), 2);
  EXPECT_TRUE(record().IsDirty());

  hold.Release();
  world.Frame();
  EXPECT_EQ(world.log.Count("Save player data: True ach: False"), 1);
  EXPECT_EQ(SavedGold(), 7);
  EXPECT_FALSE(record().IsDirty());
  EXPECT_TRUE(myself.NeedUploadData());
}

TEST_F(SaveHoldTest, TwoHoldsKeepTheSavesBackUntilBothAreGone) {
  vh::Myself& myself = LogIn(false);
  vh::SaveHold first = myself.HoldSaves();
  std::optional<vh::SaveHold> second = myself.HoldSaves();
  record().AddGold(5);
  world.Frame();
  // A hold moved to a new owner is still one hold.
  vh::SaveHold moved = std::move(first);
  first.Release();
  world.Frame();
  EXPECT_EQ(SavedGold(), 0);
  moved.Release();
  world.Frame();
  EXPECT_EQ(SavedGold(), 0);
  second.reset();
  world.Frame();
  EXPECT_EQ(SavedGold(), 5);
}

// The account ends while held: the held change is not written (the next run plays it again),
// and a hold that outlives the account or the player holds nothing of what comes after.
TEST_F(SaveHoldTest, TheAccountsEndWhileHeldWritesNothingAndLeavesTheNextRunFree) {
  const struct {
    const char* name;
    bool quit;
  } cases[] = {{"log-out", false}, {"quit", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vhtest::LoginWorld fresh;
    vh::Myself& myself = fresh.Start();
    ASSERT_TRUE(fresh.Login(kAccount, false));
    fresh.Frame();
    vh::SaveHold stale = myself.HoldSaves();
    myself.PlayerData()->AddGold(6);
    fresh.log.Clear();
    if (c.quit) fresh.Quit();
    else myself.Logout();
    EXPECT_EQ(fresh.log.Count(kHeldLine), 1);
    EXPECT_EQ(fresh.log.Count("Save player data:"), 0);
    EXPECT_EQ((*fresh.SavedRecord(kAccount))["gold"], 0);

    vh::Myself& next = c.quit ? fresh.Start() : myself;
    ASSERT_TRUE(fresh.Login(kAccount, false));
    fresh.Frame();
    next.PlayerData()->AddGold(2);
    fresh.Frame();
    EXPECT_EQ((*fresh.SavedRecord(kAccount))["gold"], 2);
    // Letting go of the stale hold takes nothing from a hold of the new account.
    stale.Release();
    vh::SaveHold current = next.HoldSaves();
    next.PlayerData()->AddGold(1);
    fresh.Frame();
    EXPECT_EQ((*fresh.SavedRecord(kAccount))["gold"], 2);
  }
}

}  // namespace
