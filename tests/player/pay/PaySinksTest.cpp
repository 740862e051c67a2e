// The current player's payment sinks: deliveries held while no record is in play, lapsed
// subscriptions, the store's price lookup, and the demo's Table/Pay against the goods table.
#include <gtest/gtest.h>

#include <fstream>

#include "core/switch/ServiceProvider.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "player/pay/PayGoods.h"
#include "tests/player/pay/PayFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/login/LoginWorld.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

constexpr const char* kAccount = "dana";

// The store id is kept apart from the product id, so a lookup that compared the two directly would
// find nothing.
nlohmann::ordered_json PayRow(const std::string& productId, const std::string& storeId, int type) {
  return {{"ProductId", productId}, {"GooglePayId", storeId}, {"Type", type}, {"LogicType", ""}, {"Price", "99"}};
}

nlohmann::ordered_json TablesWithPay() {
  nlohmann::ordered_json tables = vhtest::PlayerTestWorld::DefaultTables();
  // The two rows of type 3, sub1pass and sub9pass, are the ones the restore test expects in the
  // logged template list, in this order. The fullStamina10 row has type 2 and stays out of that
  // list.
  tables["Table"]["Pay"] = {{"8", PayRow("gold10", "vh.gold10", 1)},
                            {"12", PayRow("sub1pass", "vh.sub", 3)},
                            {"14", PayRow("fullStamina10", "vh.full", 2)},
                            {"30", PayRow("sub9pass", "vh.sub9", 3)},
                            {"9", PayRow("gold20", "vh.gold20", 1)}};
  return tables;
}

// The gold shows each booking: gold10 brings it to 100, gold30 adds 2400 for 2500. A delivery lost
// on the way leaves the sum short, and one booked twice overshoots it.
TEST(HeldDeliveryTest, GoodsArrivingWithoutARecordInPlayAreBookedOnceIntoTheNextLoadedRecord) {
  vhtest::LoginWorld world;
  vh::Myself& myself = world.Start();
  // The store starts before the login's load.
  myself.OnPaySuccess("gold10");
  EXPECT_EQ(myself.HeldDeliveryCount(), 1u);
  ASSERT_TRUE(world.Login(kAccount, false));
  world.Frame();
  world.Frame();
  EXPECT_EQ(myself.HeldDeliveryCount(), 0u);
  EXPECT_EQ((*world.SavedRecord(kAccount))["gold"], 100);

  // A late answer after a log-out waits for the next login instead of the record that left.
  myself.Logout();
  // No record is in play after the log-out, so the saved gold must still be 100 a frame later and
  // may reach 2500 only after the next login.
  myself.OnPaySuccess("gold30");
  world.Frame();
  EXPECT_EQ((*world.SavedRecord(kAccount))["gold"], 100);
  ASSERT_TRUE(world.Login(kAccount, false));
  world.RunSeconds(0.5);
  EXPECT_EQ((*world.SavedRecord(kAccount))["gold"], 2500);
  // A whole new run starts from the saved file. If the last held delivery were booked again at
  // this login, the gold would read 4900 instead of 2500.
  world.Quit();
  world.Start();
  ASSERT_TRUE(world.Login(kAccount, false));
  world.RunSeconds(0.5);
  EXPECT_EQ(world.myself().PlayerData()->gold, 2500u) << "booked exactly once";
}

class PaySinksTest : public ::testing::Test {
 protected:
  PaySinksTest() {
    // The provider gets a pointer into this fixture, so the destructor has to uninstall it before
    // the store is destroyed.
    vh::ServiceProvider<vh::IStoreBridge>::Install([this] { return static_cast<vh::IStoreBridge*>(&store); });
  }
  ~PaySinksTest() override { vh::ServiceProvider<vh::IStoreBridge>::Uninstall(); }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world{TablesWithPay()};
  vhtest::FakeStore store;
};

// The table knows two subscriptions. Restoring sub1pass leaves one lapsed, sub9pass, and keeps
// double experience. Restoring fullStamina10 and sub9pass also leaves one, because fullStamina10
// is reported but is no subscription; this time the lapsed one is sub1pass, so the right goes. An
// empty restore leaves both lapsed.
TEST_F(PaySinksTest, ARestoreKeepsAReportedSubscriptionAndWithdrawsALapsedOne) {
  struct Case {
    std::vector<std::string> restored;
    bool doubleExp;
    std::string reported;
    std::string left;
  };
  for (const Case& c : {Case{{"sub1pass"}, true, "sdk subscribe: sub1pass,", "Cancel Subscribe count: 1"},
                        Case{{"fullStamina10", "sub9pass"}, false, "sdk subscribe: fullStamina10,sub9pass,",
                             "Cancel Subscribe count: 1"},
                        Case{{}, false, "sdk subscribe: ", "Cancel Subscribe count: 2"}}) {
    SCOPED_TRACE(c.reported);
    log.Clear();
    // Granted anew for every case, since a case that withdraws the right would leave nothing for
    // the next one to withdraw.
    world.record().SetDoubleExp(true);
    world.myself().OnCancelSubscribe(c.restored);
    EXPECT_EQ(world.record().doubleExp, c.doubleExp);
    // Whole lines are compared, because the line for an empty restore, "sdk subscribe: ", is the
    // beginning of every longer one and a substring search could accept the wrong list.
    const std::vector<std::string> lines = log.Messages();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "template table: sub1pass,sub9pass,"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.reported), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.left), lines.end());
    EXPECT_EQ(log.Count("cancel sub1pass."), c.doubleExp ? 0 : 1);
  }
}

TEST_F(PaySinksTest, ADelayedStoreFailureIsOnlyLogged) {
  world.myself().OnPayFail(2402);
  EXPECT_TRUE(log.Contains("pay error(delay):2402"));
  EXPECT_EQ(world.record().gold, 0u);
}

TEST_F(PaySinksTest, ThePriceLookupTranslatesTheStoreIdsAndAnswersNoneBeforeTheStoreReported) {
  EXPECT_EQ(world.myself().GetProductItem("gold20"), nullptr);
  // The order is deliberate: the unmapped id comes first and vh.gold20 comes twice. Row 9 of the
  // table turns vh.gold20 into gold20, so both prices match and US$4.99, the earlier one, is the
  // answer.
  for (const auto& [storeId, price] : {std::pair{"vh.unknown", "US$9.99"}, {"vh.gold10", "US$0.99"},
                                       {"vh.gold20", "US$4.99"}, {"vh.gold20", "US$5.99"}}) {
    vh::PayProductInfo product;
    product.SetPayId(storeId);
    product.SetFormattedPrice(price);
    store.products.push_back(product);
  }
  const vh::PayProductInfo* gold20 = world.myself().GetProductItem("gold20");
  ASSERT_NE(gold20, nullptr);
  EXPECT_EQ(gold20->FormattedPrice(), "US$4.99") << "the first match wins";
  // sub1pass has a row in the table, but the store reported no product under vh.sub, so there is
  // no price to give.
  EXPECT_EQ(world.myself().GetProductItem("sub1pass"), nullptr);
  EXPECT_EQ(world.myself().GetProductItem(""), nullptr) << "an unmapped store id translates to empty and matches nothing";
}

// Each start re-delivers the restorable and subscription rows: such a row may only grant rights.
TEST(PayContentTest, TheDemoPayRowsOfBothEditionsNameListedProductsAndOnlyRightsAreRestorable) {
  struct Edition {
    const char* file;
    // Written out by hand, so a new shop entry is checked only after its pay id is added here.
    std::vector<std::string> shopPayIds;
  };
  for (const Edition& edition :
       {Edition{"Table.json", {"3", "8", "9", "10", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22"}},
        Edition{"MainlandPay.json", {"10", "11", "12", "13", "16", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30"}}}) {
    SCOPED_TRACE(edition.file);
    std::ifstream file(std::string(VH_CONTENT_DIR) + "/tables/" + edition.file);
    // An unreadable file makes the parse throw, which fails the test. A file without a Pay key
    // yields null: the row loop then runs zero times, but the shop ids below fail because contains
    // answers false.
    const nlohmann::ordered_json pay = nlohmann::ordered_json::parse(file)["Pay"];
    for (const auto& [payId, row] : pay.items()) {
      SCOPED_TRACE(payId);
      const std::string productId = row["ProductId"];
      const std::optional<vh::PayGoods> goods = vh::FindPayGoods(productId);
      // Fatal on purpose: goods is dereferenced further down, which an empty optional does not
      // allow.
      ASSERT_TRUE(goods) << productId << " books nothing";
      const int type = row["Type"];
      if (type == 2 || type == 3) {
        EXPECT_TRUE(goods->OnlyRights()) << productId << " would be booked again at every start";
      }
    }
    for (const std::string& payId : edition.shopPayIds) {
      EXPECT_TRUE(pay.contains(payId)) << "the shop sells pay id " << payId;
    }
  }
}

// One digit can decide: stamina110 adds 100 stamina and is counted, while stamina100 sets the
// endless right and is not. The result of FindPayGoods is dereferenced unchecked, so an id added
// to these lists must be in the goods table.
TEST(PayContentTest, TheRestoreRuleRefusesCountedGoods) {
  for (const std::string productId : {"gold10", "ad70", "gift10", "stamina110"}) {
    EXPECT_FALSE(vh::FindPayGoods(productId)->OnlyRights()) << productId;
  }
  for (const std::string productId : {"stamina100", "fullStamina10", "levelAward10", "sub1pass"}) {
    EXPECT_TRUE(vh::FindPayGoods(productId)->OnlyRights()) << productId;
  }
}

}  // namespace
