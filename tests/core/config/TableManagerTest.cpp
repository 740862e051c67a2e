/*
 * Drives the table manager over texts in memory and judges it by the pointers it returns, the
 * source's call counts and the log. Equal pointers show that spellings share one parsed table, and
 * the read count shows that the source was not asked again. Lookups that fail answer null and do
 * not stop other tables from loading.
 */
#include "core/config/TableManager.h"

#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "tests/core/config/FakeTableSource.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

using vh::TableManager;
using vhtest::FakeTableSource;

class TableManagerTest : public ::testing::Test {
 protected:
  TableManager* Make(std::map<std::string, std::string> tables) {
    auto* object = engine::GameObject::Create("Tables");
    // The manager takes the source over, but the tallies stay in the fixture's counts, where the
    // tests read them.
    return object->AddComponent<TableManager>(std::make_unique<FakeTableSource>(std::move(tables), counts));
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  FakeTableSource::Counts counts;
};

TEST_F(TableManagerTest, InitialAndReleaseOpenAndCloseTheTables) {
  TableManager* tables = Make({});
  tables->Initial();
  tables->Release();
  EXPECT_EQ(counts.opens, 1);
  EXPECT_EQ(counts.closes, 1);
}

TEST_F(TableManagerTest, NamesDifferingInCaseShareOneParse) {
  TableManager* tables = Make({{"Table", R"({"Setting":{"StaminaMax":"5"}})"}});
  engine::JsonData* first = tables->GetTable("Table");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(tables->GetTable("table"), first);
  EXPECT_EQ(tables->GetTable("TABLE"), first);
  // Three lookups in three spellings cost a single read, so the cache does not depend on case.
  EXPECT_EQ(counts.reads, 1);
}

TEST_F(TableManagerTest, LowerCaseFirstStillFindsTheStoredTable) {
  // Whatever spelling comes first, the answer is the same.
  TableManager* tables = Make({{"Scene", R"({"Opened":{}})"}});
  engine::JsonData* lower = tables->GetTable("scene");
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(tables->GetTable("Scene"), lower);
  EXPECT_NE(tables->GetSheet("SCENE", "Opened"), nullptr);
}

TEST_F(TableManagerTest, MissingTableAnswersNullAndIsNotCached) {
  TableManager* tables = Make({{"Item", "{}"}});
  EXPECT_EQ(tables->GetTable("Ghost"), nullptr);
  EXPECT_EQ(tables->GetSheet("Ghost", "Any"), nullptr);
  // The name is turned down without a ReadTable call, and that holds for both lookups.
  EXPECT_EQ(counts.reads, 0);
}

TEST_F(TableManagerTest, MalformedTableIsLoggedAndTheOthersStillLoad) {
  // The first text breaks off inside an object, so it is found and read but does not parse.
  TableManager* tables = Make({{"Broken", R"({"Sheet": {"1": )"}, {"Item", R"({"Item":{"1":{"Price":3}}})"}});
  EXPECT_EQ(tables->GetTable("Broken"), nullptr);
  EXPECT_EQ(tables->GetSheet("Broken", "Sheet"), nullptr);
  EXPECT_TRUE(log.Contains("Table Broken is not valid JSON"));
  // A failed parse is not remembered: GetTable and GetSheet each try again and log one error,
  // making two.
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 2);

  engine::JsonData* item = tables->GetSheet("Item", "Item");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ((*item)["1"]["Price"].GetInt(), 3);
}

TEST_F(TableManagerTest, MissingSheetOrNonObjectTableAnswersNullWithAWarning) {
  // "[1,2]" is valid JSON, so the table itself is returned. An array has no named sheets, though,
  // and "0" is not taken as an index.
  TableManager* tables = Make({{"Home", R"({"Scene":{}})"}, {"Ghost", "[1,2]"}});
  EXPECT_EQ(tables->GetSheet("Home", "Item"), nullptr);
  EXPECT_NE(tables->GetTable("Ghost"), nullptr);
  EXPECT_EQ(tables->GetSheet("Ghost", "0"), nullptr);
  // One warning for each failed GetSheet; the GetTable between them adds none.
  EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 2);
  EXPECT_TRUE(log.Contains("Table Home has no sheet Item"));
}

}  // namespace
