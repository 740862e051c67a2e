/*
 * Checks the small containers and helpers through short sequences of calls with known results.
 * Reading is part of the state here: Get on the cache, ring and list removes what it returns, so
 * the order of the calls in each test matters. The array helpers instead return new arrays and
 * leave their input as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/util/ArrayUtility.h"
#include "core/util/Cache.h"
#include "core/util/CircleCache.h"
#include "core/util/FixedList.h"
#include "core/util/LangUtil.h"
#include "tests/support/LogCapture.h"

namespace {

using ::testing::ElementsAre;

TEST(CacheTest, ReusesTheOldestReturnedItemBeforeMakingNew) {
  int made = 0;
  // The factory counts its calls, so values from 100 upwards are newly made items, and 7 and 8 can
  // only be returned ones.
  vh::Cache<int> cache([&made] { return 100 + made++; });
  EXPECT_EQ(cache.Get(), 100);
  cache.Return(7);
  cache.Return(8);
  EXPECT_EQ(cache.Get(), 7);
  EXPECT_EQ(cache.Get(), 8);
  EXPECT_EQ(cache.Get(), 101);
  EXPECT_EQ(made, 2);
}

TEST(CircleCacheTest, KeepsTheLatestEntriesOldestFirst) {
  // The first argument is what Get answers when the ring is empty, the second is the capacity.
  vh::CircleCache<std::string> ring("-", 3);
  EXPECT_FALSE(ring.HasContent());
  EXPECT_EQ(ring.Get(), "-");
  for (const char* s : {"a", "b", "c", "d"}) ring.Add(s);
  EXPECT_EQ(ring.Count(), 3);
  EXPECT_EQ(ring.Get(), "b");
  EXPECT_EQ(ring.Get(), "c");
  // Adding "d" to the full ring pushed out "a", and the two reads removed "b" and "c". Only "d" is
  // left when "e" arrives, so the count is 2.
  ring.Add("e");
  EXPECT_EQ(ring.Count(), 2);
  EXPECT_EQ(ring.Get(), "d");
  EXPECT_EQ(ring.Get(), "e");
  EXPECT_EQ(ring.Get(), "-");
  EXPECT_EQ(ring.Count(), 0);
}

TEST(CircleCacheTest, SizeBelowOneStillHoldsTheLatestEntry) {
  // A capacity of 0 is raised to one entry, so 5 replaces 4. The -1 is the answer for an empty
  // ring.
  vh::CircleCache<int> ring(-1, 0);
  ring.Add(4);
  ring.Add(5);
  EXPECT_EQ(ring.Count(), 1);
  EXPECT_EQ(ring.Get(), 5);
  EXPECT_EQ(ring.Get(), -1);
}

TEST(FixedListTest, KeepsTheMostRecentFirstAndDropsTheOldest) {
  vh::FixedList<std::string> list(2);
  for (const char* s : {"a", "b", "c"}) list.Add(s);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get(), "c");
  EXPECT_EQ(list.Get(), "b");
  EXPECT_EQ(list.Count(), 0);
  // An empty list answers with a default value, here the empty string.
  EXPECT_EQ(list.Get(), "");
  list.Add("d");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(ArrayUtilityTest, InsertAndDeleteMakeNewArrays) {
  const std::vector<int> array{1, 2, 3};
  EXPECT_THAT(vh::ArrayUtility::Insert(array, 0, 9), ElementsAre(9, 1, 2, 3));
  // Inserting at the length appends. Deleting at the length is out of range, as the next test
  // shows.
  EXPECT_THAT(vh::ArrayUtility::Insert(array, 3, 9), ElementsAre(1, 2, 3, 9));
  EXPECT_THAT(vh::ArrayUtility::Delete(array, 1), ElementsAre(1, 3));
  EXPECT_THAT(array, ElementsAre(1, 2, 3));
}

TEST(ArrayUtilityTest, PositionsOutsideTheArrayAreLoggedAndChangeNothing) {
  vhtest::LogCapture log;
  const std::vector<int> array{1, 2};
  EXPECT_THAT(vh::ArrayUtility::Insert(array, 3, 9), ElementsAre(1, 2));
  EXPECT_THAT(vh::ArrayUtility::Insert(array, -1, 9), ElementsAre(1, 2));
  EXPECT_THAT(vh::ArrayUtility::Delete(array, 2), ElementsAre(1, 2));
  EXPECT_THAT(vh::ArrayUtility::Delete(std::vector<int>{}, 0), ElementsAre());
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 4);
}

TEST(LangUtilTest, UpperFirstWord) {
  EXPECT_EQ(vh::LangUtil::UpperFirstWord(""), "");
  EXPECT_EQ(vh::LangUtil::UpperFirstWord("ghost"), "Ghost");
  // Only the first letter changes; the rest keeps its case.
  EXPECT_EQ(vh::LangUtil::UpperFirstWord("gHOST"), "GHOST");
  EXPECT_EQ(vh::LangUtil::UpperFirstWord("1st"), "1st");
}

}  // namespace
