// The goods each delivered game product id books, the rights it sets, and what an id the
// goods table does not list books.
#include <gtest/gtest.h>

#include "core/events/GameFollow.h"
#include "core/switch/ServiceProvider.h"
#include "player/data/BagManager.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "player/pay/PayGoodsBooking.h"
#include "tests/player/pay/PayFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/FakeAwardPipeline.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

using vh::PayGoodsEntry;
using vh::ResChangeLocation;

constexpr std::uint32_t kGold = 10000001, kStamina = 10000002, kTickets = 10000003, kDiamonds = 10000006;
constexpr std::uint32_t kGiftItem = 40001;

nlohmann::ordered_json Tables() {
  nlohmann::ordered_json tables = vhtest::PlayerTestWorld::DefaultTables();
  nlohmann::ordered_json& setting = tables["Table"]["Setting"];
  // The gift rows below show how this is booked: one item 40001 into the bag, then 5 stamina and
  // 200 gold as the package.
  setting["SuperGiftItemId"] = "40001,1,5,200";
  setting["AchievementWhenInfiniteAdTicket"] = "3,5";
  setting["GhostWhenAdEnough"] = "7,2";
  return tables;
}

// Field order matters: RightsHeld and the rows of the table test fill this struct by position. The
// defaulted comparison covers all five fields, so a right set by mistake fails a test just as a
// missing one does.
struct Rights {
  bool infiniteStamina = false, infiniteAdTicket = false, doubleGold = false, hollowToken = false, doubleExp = false;
  bool operator==(const Rights&) const = default;
};

// A new record on the test tables, with the booking's seams recorded.
struct PayWorld {
  // The installed lambdas capture this and hand out pointers to members, so a PayWorld has to stay
  // where it was built. The destructor uninstalls both services, otherwise the provider would go
  // on handing out pointers to destroyed fakes.
  PayWorld() {
    vh::ServiceProvider<vh::IAchievementFinisher>::Install([this] { return static_cast<vh::IAchievementFinisher*>(&achievements); });
    vh::ServiceProvider<vh::GhostCheck::IGhostService>::Install([this] { return static_cast<vh::GhostCheck::IGhostService*>(&ghosts); });
    world.follow().RegisterFollow(follower);
  }
  ~PayWorld() {
    vh::ServiceProvider<vh::IAchievementFinisher>::Uninstall();
    vh::ServiceProvider<vh::GhostCheck::IGhostService>::Uninstall();
  }
  Rights RightsHeld() {
    const vh::PlayerData& r = world.record();
    return {r.infiniteStamina, r.infiniteAdTicket, r.doubleGold, r.hollowToken, r.doubleExp};
  }
  bool Book(const std::string& productId) { return vh::BookPayGoods(productId, world.myself()); }

  // Members are built in this order and destroyed in reverse, so the game and the log capture
  // exist before the world is set up and outlast it. All of them are ready when the constructor
  // body installs the services.
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world{Tables()};
  vhtest::FakeAwardPipeline pipeline;
  vhtest::RecordingAchievements achievements;
  vhtest::FakeGhosts ghosts;
  std::shared_ptr<vhtest::GhostFollower> follower = std::make_shared<vhtest::GhostFollower>();
};

class PayGoodsTest : public ::testing::Test, protected PayWorld {};

TEST(PayGoodsTableTest, EveryProductBooksItsEntriesInOrderAtItsLocationAndSetsItsRights) {
  struct Case {
    std::string productId;
    std::vector<PayGoodsEntry> entries;  // booked in one package, popups in this order
    Rights rights;
    // Rows that name no location expect RmbBuyCoin; the two gift rows are the exceptions.
    ResChangeLocation location = ResChangeLocation::RmbBuyCoin;
  };
  const Rights none;
  // By position: endless stamina, endless ad tickets and double gold, but neither the hollow token
  // nor double experience.
  const Rights unlimited{true, true, true, false, false};
  const std::vector<Case> cases = {
      {"gold10", {{kGold, 100}}, none},          {"gold20", {{kGold, 660}}, none},
      {"gold30", {{kGold, 2400}}, none},         {"gold40", {{kGold, 4200}}, none},
      {"gold50", {{kGold, 3000}}, none},         {"gold60", {{kGold, 16000}}, none},
      {"gold70", {{kGold, 36000}}, none},        {"diamond10", {{kDiamonds, 15}}, none},
      {"diamond20", {{kDiamonds, 90}}, none},    {"diamond30", {{kDiamonds, 200}}, none},
      {"stamina110", {{kStamina, 100}}, none},   {"stamina120", {{kStamina, 20}}, none},
      {"stamina130", {{kStamina, 50}}, none},    {"stamina140", {{kStamina, 110}}, none},
      {"stamina100", {}, {true, false, false, false, false}},
      {"stamina200", {}, {true, false, false, false, false}},
      {"ad20", {{kTickets, 19}}, none},          {"ad30", {{kTickets, 99}}, none},
      {"ad40", {{kTickets, 199}}, none},         {"ad50", {{kTickets, 200}}, none},
      {"ad60", {{kTickets, 100}}, none},         {"ad70", {{kStamina, 120}, {kTickets, 120}}, none},
      {"ad80", {{kTickets, 50}}, none},          {"ad90", {{kTickets, 110}}, none},
      {"fullStamina10", {}, unlimited},          {"fullStamina20", {}, unlimited},
      {"fullStamina30", {}, unlimited},
      {"gift10", {{kStamina, 5}, {kGold, 200}}, none, ResChangeLocation::SuperGift},
      {"gift20", {{kStamina, 5}, {kGold, 200}}, none, ResChangeLocation::SuperGift},
      {"levelAward10", {}, {false, false, false, true, false}},
      {"sub1pass", {}, {false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.productId);
    // A new world for each row, because a right or bag item left by the previous product would
    // blur the comparison. Its destructor also uninstalls the services before the next row
    // installs its own.
    PayWorld w;
    ASSERT_TRUE(w.Book(c.productId));
    // A product that only sets rights must not send even an empty package.
    if (c.entries.empty()) {
      EXPECT_TRUE(w.pipeline.deliveries().empty()) << "a right shows no popup";
    } else {
      // For ad70 this means one delivery with two popups, 120 stamina and then 120 tickets. Two
      // deliveries of one entry each would fail here even though the totals agree.
      ASSERT_EQ(w.pipeline.deliveries().size(), 1u) << "one package";
      std::vector<PayGoodsEntry> popups;
      for (const auto& popup : w.pipeline.popups()) {
        popups.push_back({popup.itemId, popup.count});
        EXPECT_EQ(popup.place, c.location);
      }
      EXPECT_EQ(popups, c.entries);
    }
    EXPECT_EQ(w.RightsHeld(), c.rights);
    const bool gift = c.productId.starts_with("gift");
    // The item is not among the entries, so the popup comparison above cannot notice it; the bag
    // is the only place it shows.
    EXPECT_EQ(w.world.bag().GetItemCount(kGiftItem), gift ? 1 : 0) << "the gift's item goes straight into the bag";
  }
}

TEST_F(PayGoodsTest, AnIdTheTableDoesNotListBooksNothing) {
  // The match is exact and depends on case: Gold10 and fullstamina10 differ from listed ids only
  // in the case of one letter.
  for (const std::string productId : {"", "gold80", "Gold10", "fullstamina10"}) {
    SCOPED_TRACE(productId);
    log.Clear();
    EXPECT_FALSE(Book(productId));
    EXPECT_TRUE(log.Contains("Unknown PayId:" + productId));
  }
  EXPECT_TRUE(pipeline.deliveries().empty());
  EXPECT_EQ(RightsHeld(), Rights{});
}

// The first booking finishes achievements 3 and 5 and raises ghost 7. With 7 then marked as found,
// the second booking finishes 3 and 5 again, giving 3, 5, 3, 5, but raises nothing, so the list of
// raised ghosts keeps its single entry.
TEST_F(PayGoodsTest, TheUnlimitedRightTwiceFinishesItsAchievementsEachTimeAndRaisesItsGhostOnlyWhileNotFound) {
  ASSERT_TRUE(Book("fullStamina20"));
  EXPECT_EQ(achievements.finished, (std::vector<int>{3, 5}));
  EXPECT_EQ(follower->raised, (std::vector<std::string>{"7"}));
  ghosts.found.push_back("7");
  ASSERT_TRUE(Book("fullStamina20"));
  EXPECT_EQ(RightsHeld(), (Rights{true, true, true, false, false}));
  EXPECT_EQ(achievements.finished, (std::vector<int>{3, 5, 3, 5}));
  EXPECT_EQ(follower->raised, (std::vector<std::string>{"7"}));
  // Read after two bookings, so the fill sets the stamina to 30 and does not add to it each time.
  EXPECT_FLOAT_EQ(world.record().stamina, 30.0f) << "the right fills the stamina";
}

// Builds its own world because PayWorld always brings a FakeAwardPipeline. The amounts must reach
// the record without one: ad70 gives 120 stamina and 120 tickets, gold30 gives 2400 gold.
TEST(PayGoodsNoPipelineTest, WithoutAPipelineTheGoodsAreStillBooked) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world;
  auto Book = [&](const std::string& productId) { return vh::BookPayGoods(productId, world.myself()); };
  ASSERT_TRUE(Book("ad70"));
  ASSERT_TRUE(Book("gold30"));
  EXPECT_EQ(world.record().adTicket, 120);
  EXPECT_EQ(world.record().gold, 2400u);
  EXPECT_FLOAT_EQ(world.record().stamina, 120.0f);
}

}  // namespace
