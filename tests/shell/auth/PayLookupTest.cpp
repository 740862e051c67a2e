/*
 * Checks the static product lookups of AuthManager in both directions, store id to game id and
 * back, along with row and price access. The lookups read the sheet that the test world provides,
 * so the world has to be alive while they run. Without a sheet they give empty strings, null or
 * zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/data/JsonData.h"
#include "shell/auth/AuthManager.h"
#include "tests/shell/auth/AuthTestWorld.h"

namespace {

using vh::AuthManager;

TEST(PayLookupTest, LookupsWalkTheSheetInItsOwnOrderMatchExactlyAndTakeTheFirstRow) {
  vhtest::AuthTestWorld world;
  struct Case {
    std::string storeId, gameId;
  };
  // vh.dup belongs to both gold20 and gold30, so the store id resolves to the earlier row, while
  // either game id leads back to vh.dup. A change of case or a mere prefix such as vh.gold finds
  // nothing.
  for (const Case& c : {Case{"vh.gold10", "gold10"}, Case{"vh.sub", "sub1pass"}, Case{"vh.dup", "gold20"},
                        Case{"VH.GOLD10", ""}, Case{"vh.gold", ""}, Case{"", ""}})
    EXPECT_EQ(AuthManager::GetProductId(c.storeId), c.gameId) << c.storeId;
  for (const Case& c : {Case{"vh.gold10", "gold10"}, Case{"vh.dup", "gold30"}, Case{"vh.full", "fullStamina10"},
                        Case{"", "Gold10"}, Case{"", "nothing"}})
    EXPECT_EQ(AuthManager::GetPayId(c.gameId), c.storeId) << c.gameId;

  const engine::JsonData* row = AuthManager::GetProductJsonData("levelAward10");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Find("LogicType")->GetString(), "LevelAward");
  EXPECT_EQ(AuthManager::GetProductJsonData("levelaward10"), nullptr);
  ASSERT_NE(AuthManager::GetProduct("vh.dup"), nullptr);
  EXPECT_EQ(AuthManager::GetProduct("vh.dup")->Find("ProductId")->GetString(), "gold20");
  EXPECT_EQ(AuthManager::GetProduct("vh.none"), nullptr);

  EXPECT_EQ(AuthManager::GetPrice("fullStamina10"), 999u);
  EXPECT_EQ(AuthManager::GetPrice("nothing"), 0u);
  EXPECT_FALSE(world.net.log.Contains("Pay price is not a number"));  // a miss logs nothing
  // A row whose price is not a number also yields 0, and only the log line tells it from a missing
  // product.
  EXPECT_EQ(AuthManager::GetPrice("gold20"), 0u);
  EXPECT_TRUE(world.net.log.Contains("Pay price is not a number: gold20"));
}

TEST(PayLookupTest, WithoutTheSheetEveryLookupFindsNothing) {
  // This world brings the log and network support but no product sheet.
  vhtest::NetTestWorld net;
  EXPECT_EQ(AuthManager::GetProductId("vh.gold10"), "");
  EXPECT_EQ(AuthManager::GetPayId("gold10"), "");
  EXPECT_EQ(AuthManager::GetProductJsonData("gold10"), nullptr);
  EXPECT_EQ(AuthManager::GetPrice("gold10"), 0u);
}

}  // namespace
