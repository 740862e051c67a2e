// Currencies, stamina, level and experience: the record's operations and the player's events.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "player/data/Player.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

// Writes each event as one line of text, so a test can compare content and order in a single
// check. The place of the change is not recorded.
struct Events final : vh::FollowBase {
  std::vector<std::string> seen;
  // The count is unsigned and holds the size of the change; the direction is in the operator type
  // alone, which supplies the sign here.
  void OnGoldChange(std::string_view scene, vh::ResChangeLocation, vh::OperatorType type, std::uint32_t count) override {
    seen.push_back("gold " + std::string(scene) + (type == vh::OperatorType::Add ? " +" : " -") + std::to_string(count));
  }
  void OnExpChange(std::string_view scene, vh::ResChangeLocation, vh::OperatorType, std::uint32_t count) override {
    seen.push_back("exp " + std::string(scene) + " " + std::to_string(count));
  }
  void OnLevelUp(std::uint32_t level) override { seen.push_back("level " + std::to_string(level)); }
};

// Registering in the constructor body works although events is declared last, because the members
// are all built before the body runs.
struct CurrencyTest : ::testing::Test {
  CurrencyTest() { world.follow().RegisterFollow(events); }
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world;
  std::shared_ptr<Events> events = std::make_shared<Events>();
  vh::PlayerData& record = world.record();
};

// The steps build on each other. Levels 1 and 2 take 100 and 200: 90 + 50 = 140 reaches level 2
// with 40 left, then 40 + 250 = 290 reaches level 3 with 90. Level 3 is the last, so 1000 more
// only fills the bar to 300 and gains no level.
TEST_F(CurrencyTest, ExperienceClimbsTheLevelTableAndStopsWithAFullBar) {
  struct Step {
    std::uint32_t add;
    std::uint32_t level, exp, gained;
  };
  record.level = 1;
  record.exp = 90;
  const Step steps[] = {{50, 2, 40, 1}, {250, 3, 90, 1}, {1000, 3, 300, 0}, {0, 3, 300, 0}};
  for (const Step& s : steps) {
    EXPECT_EQ(record.AddExp(s.add), s.gained) << s.add;
    EXPECT_EQ(record.level, s.level) << s.add;
    EXPECT_EQ(record.exp, s.exp) << s.add;
  }
  vh::PlayerData fresh;
  // One call can climb several levels: 350 - 100 - 200 leaves 50 at level 3.
  EXPECT_EQ(fresh.AddExp(350), 2u);
  EXPECT_EQ(fresh.level, 3u);
  EXPECT_EQ(fresh.exp, 50u);
}

// The starting level and experience are written again here, and setting a value to itself must not
// mark the record.
TEST_F(CurrencyTest, NothingGainedMarksNothing) {
  record.ClearDirty();
  EXPECT_EQ(record.AddExp(0), 0u);
  EXPECT_FALSE(record.IsDirty());
  record.SetLevel(1);
  record.SetExp(0);
  EXPECT_FALSE(record.IsDirty());
}

// With a cap, a gain is cut to it (18 + 5 gives 20) but a balance already above it is never pulled
// down. A spend must be covered in full. With infinite stamina the call succeeds without marking:
// the capped form puts the balance at the cap, the uncapped one leaves it alone.
TEST_F(CurrencyTest, CappedAndUncappedStaminaChanges) {
  struct Case {
    const char* name;
    float start;
    bool infinite;
    float amount;
    std::optional<float> cap;
    bool result;
    float after;
    bool marked;
  };
  const Case cases[] = {
      {"capped fill to the cap", 18, false, 5, 20.0f, true, 20, true},
      {"capped at the cap", 20, false, 5, 20.0f, false, 20, false},
      {"capped above the cap", 25, false, 5, 20.0f, false, 25, false},
      {"capped negative cap", 5, false, 1, -1.0f, false, 5, false},
      {"capped spend", 5, false, -2, 20.0f, true, 3, true},
      {"capped overspend", 1, false, -2, 20.0f, false, 1, false},
      {"capped infinite puts the cap", 3, true, 1, 20.0f, true, 20, false},
      {"uncapped overspend", 2.5f, false, -3, std::nullopt, false, 2.5f, false},
      {"uncapped infinite", 2.5f, true, -3, std::nullopt, true, 2.5f, false},
      {"uncapped has no limit", 25, false, 10, std::nullopt, true, 35, true},
      {"uncapped NaN refused", 4, false, std::numeric_limits<float>::quiet_NaN(), std::nullopt, false, 4, false},
      {"capped infinity refused", 4, false, std::numeric_limits<float>::infinity(), 20.0f, false, 4, false},
      {"capped NaN cap refused", 4, true, 1, std::numeric_limits<float>::quiet_NaN(), false, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vh::PlayerData r;
    r.stamina = c.start;
    r.infiniteStamina = c.infinite;
    // A case without a cap calls the one-argument overload, which has no upper limit.
    bool result = c.cap ? r.AddStamina(c.amount, *c.cap) : r.AddStamina(c.amount);
    EXPECT_EQ(result, c.result);
    EXPECT_FLOAT_EQ(r.stamina, c.after);
    EXPECT_EQ(r.IsDirty(), c.marked);
  }
  // The log line comes from the NaN amount, the infinite amount and the NaN cap. The cap is
  // checked before the infinite shortcut, which would otherwise store NaN as the balance.
  EXPECT_EQ(log.Count("Stamina amount is not a finite number: "), 3);
}

// Only a gain writes the time, in seconds; after the spend it is still 0.
TEST_F(CurrencyTest, AGainStampsTheStaminaTimeAndASpendDoesNot) {
  game.clock().SetUnixMillis(1798761600000);
  record.stamina = 10;
  ASSERT_TRUE(record.AddStamina(-1, 30));
  EXPECT_EQ(record.lastStaminaUpdate, 0);
  ASSERT_TRUE(record.AddStamina(1));
  EXPECT_EQ(record.lastStaminaUpdate, 1798761600);
}

TEST_F(CurrencyTest, InfiniteStaminaFillsToTheSettingMaximum) {
  record.stamina = 2;
  record.SetInfiniteStamina();
  EXPECT_TRUE(record.infiniteStamina);
  EXPECT_FLOAT_EQ(record.stamina, 30);
  EXPECT_TRUE(record.IsDirty());
}

// The infinite ticket flag does not replace a balance: with 0 tickets the spend fails, with 1 it
// succeeds and the ticket is kept. Gold and diamonds may be spent down to exactly 0.
TEST_F(CurrencyTest, SpendsAreRefusedWhenTheBalanceIsTooSmall) {
  record.adTicket = 0;
  record.infiniteAdTicket = true;
  EXPECT_FALSE(record.AddAdTicket(-1));
  record.adTicket = 1;
  EXPECT_TRUE(record.AddAdTicket(-1));
  EXPECT_EQ(record.adTicket, 1);

  record.hintFindout = 2;
  EXPECT_FALSE(record.AddHintFindout(-3));
  EXPECT_TRUE(record.AddHintFindout(-2));
  EXPECT_EQ(record.hintFindout, 0);

  record.gold = 10;
  EXPECT_FALSE(record.DecGold(11));
  EXPECT_TRUE(record.DecGold(10));
  record.diamond = 3;
  EXPECT_FALSE(record.DecDiamond(4));
  EXPECT_EQ(record.diamond, 3u);
  EXPECT_EQ(record.GetDoubleGold(), 1);
  record.SetDoubleGold();
  EXPECT_EQ(record.GetDoubleGold(), 2);
}

// Events carry the amount asked for, not the amount moved, and they are raised even when the spend
// is refused. A listener cannot add them up to get the balance; the return value of AddGold tells
// whether gold moved.
TEST_F(CurrencyTest, ARefusedGoldSpendStillRaisesItsDecEvent) {
  record.gold = 30;
  EXPECT_FALSE(world.player().AddGold(-50, vh::ResChangeLocation::Other));
  EXPECT_EQ(record.gold, 30u);
  world.player().SceneAddGold("scene_1", -40, vh::ResChangeLocation::GameScene);
  EXPECT_EQ(record.gold, 30u);
  EXPECT_TRUE(world.player().AddGold(20, vh::ResChangeLocation::Other));
  world.player().SceneAddGold("scene_1", -50, vh::ResChangeLocation::GameScene);
  EXPECT_EQ(record.gold, 0u);
  // AddGold passes an empty scene name, which is why two spaces follow "gold" in those entries.
  EXPECT_EQ(events->seen, (std::vector<std::string>{"gold  -50", "gold scene_1 -40", "gold  +20", "gold scene_1 -50"}));
}

// Diamonds follow the same balance rule as gold, but listeners hear nothing, whether the change is
// refused or made.
TEST_F(CurrencyTest, DiamondsThroughThePlayerRaiseNoEvent) {
  record.diamond = 3;
  EXPECT_FALSE(world.player().AddDiamond(-5, vh::ResChangeLocation::Other));
  EXPECT_TRUE(world.player().AddDiamond(5, vh::ResChangeLocation::Other));
  EXPECT_EQ(record.diamond, 8u);
  EXPECT_TRUE(events->seen.empty());
}

// The flag depends on the levels passed, not only the one reached. 50 + 350 = 400 climbs from
// level 1 through 2 to 3 with 100 left, and level 2 has an award. One level event is raised for
// the whole climb, with the final level.
TEST_F(CurrencyTest, DelayedExperienceSetsTheLevelUpFlagOnlyForALevelWithAnAward) {
  // Award sheet has level 2 only.
  EXPECT_EQ(world.player().AddExpDelay("scene_1", 50, vh::ResChangeLocation::GameScene), 0u);
  EXPECT_FALSE(world.player().HasLevelUp);
  EXPECT_EQ(world.player().AddExpDelay("scene_1", 350, vh::ResChangeLocation::GameScene), 2u);
  EXPECT_TRUE(world.player().HasLevelUp);
  EXPECT_EQ(events->seen, (std::vector<std::string>{"exp scene_1 50", "exp scene_1 350", "level 3"}));

  // A second world starts with the flag unset. Going from level 2 to 3 passes no level with an
  // award, so it stays unset although a level was gained.
  vhtest::PlayerTestWorld other;
  other.record().level = 2;
  EXPECT_EQ(other.player().AddExpDelay("scene_1", 200, vh::ResChangeLocation::GameScene), 1u);
  EXPECT_FALSE(other.player().HasLevelUp);
}

// The figure is what one level takes, not the sum of the levels below it: level 2 gives 200, not
// 300. Levels outside the table, such as 0 and 9, give 0.
TEST_F(CurrencyTest, TotalExperienceOfALevel) {
  EXPECT_EQ(vh::Player::GetTotalExpOnLevel(0), 0u);
  EXPECT_EQ(vh::Player::GetTotalExpOnLevel(2), 200u);
  EXPECT_EQ(vh::Player::GetTotalExpOnLevel(9), 0u);
  record.level = 3;
  EXPECT_EQ(world.player().GetTotalExpOnCurrentLevel(), 300u);
}

}  // namespace
