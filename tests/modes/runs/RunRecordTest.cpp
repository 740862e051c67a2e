/*
 * Pins the two rules that write a run's result into a scene record. In the record, success holds
 * the all-time best, totalTime the best of the current ranking period, and lastFinishTime the
 * stamp that tells whether that period best still counts. The count rule prefers larger scores and
 * the time rule smaller ones. Each table row builds a record, applies one result and compares all
 * three fields.
 */
#include "modes/runs/RunRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "scene/data/SceneData.h"
#include "tests/support/TestGame.h"

namespace vhtest {
namespace {

// 2026-01-01 00:00:00 UTC, the test clock's start.
constexpr std::int64_t kNow = 1767225600;
// The refresh lies an hour after the clock's start and the begin time 604800 seconds before the
// refresh, so kNow falls inside the period.
constexpr std::int64_t kRefresh = kNow + 3600;
constexpr std::int64_t kBegin = kRefresh - 604800;

struct Stored {
  std::uint32_t success;
  std::uint32_t totalTime;
  std::int64_t lastFinishTime;
};

// Both rules share this type. The score is 64-bit here, and the time rule's test narrows it to 32
// bits for the call.
struct CountCase {
  std::string name;
  Stored before;
  std::int64_t score;
  std::int64_t refresh;
  Stored after;
};

class RunRecordTest : public ::testing::Test {
 protected:
  TestGame game;

  // Setting the fields directly leaves the record unmarked, which the dirty test relies on.
  static vh::SceneData Record(const Stored& s) {
    vh::SceneData record("survivalmode");
    record.success = s.success;
    record.totalTime = s.totalTime;
    record.lastFinishTime = s.lastFinishTime;
    return record;
  }
  static void Expect(const vh::SceneData& record, const Stored& s, const std::string& name) {
    EXPECT_EQ(record.success, s.success) << name;
    EXPECT_EQ(record.totalTime, s.totalTime) << name;
    EXPECT_EQ(record.lastFinishTime, s.lastFinishTime) << name;
  }
};

TEST_F(RunRecordTest, CountRuleKeepsTheAllTimeAndThePeriodBest) {
  const std::int64_t inPeriod = kBegin + 10;
  // A stamp must be later than the begin time for the period best to count. At kBegin itself the
  // old 4 is dropped and a score of 1 replaces it, while the all-time 5 stays. Refresh times of
  // 604800 and 0 give begin times of 0 and -604800; then only the all-time best is written and the
  // stamp stays.
  const CountCase cases[] = {
      {"nothing completed", {3, 2, inPeriod}, 0, kRefresh, {3, 2, inPeriod}},
      {"first result", {0, 0, 0}, 2, kRefresh, {2, 2, kNow}},
      {"better in the period", {5, 2, inPeriod}, 3, kRefresh, {5, 3, kNow}},
      {"equal in the period", {5, 3, inPeriod}, 3, kRefresh, {5, 3, inPeriod}},
      {"worse in the period", {5, 3, inPeriod}, 1, kRefresh, {5, 3, inPeriod}},
      {"new all-time best", {5, 3, inPeriod}, 7, kRefresh, {7, 7, kNow}},
      {"stamp at the begin time is an earlier period", {5, 4, kBegin}, 1, kRefresh, {5, 1, kNow}},
      {"stamp before the period", {5, 4, kBegin - 100}, 2, kRefresh, {5, 2, kNow}},
      {"refresh time of one period leaves the period alone", {1, 0, 0}, 4, 604800, {4, 0, 0}},
      {"refresh time 0 leaves the period alone", {1, 0, 0}, 4, 0, {4, 0, 0}},
  };
  for (const CountCase& c : cases) {
    vh::SceneData record = Record(c.before);
    vh::RunRecord::ApplyCount(record, c.score, vh::RunRecord::RankBeginTime(c.refresh));
    Expect(record, c.after, c.name);
  }
}

TEST_F(RunRecordTest, TimeRuleTakesTheFirstTimeThenOnlyStrictlySmallerOnes) {
  const std::int64_t inPeriod = kBegin + 10;
  // Zero means no time yet, so it must not be compared as the smallest time. The two bests are
  // judged separately: 60000 leaves the all-time 50000 alone but beats the period's 70000, and
  // that alone renews the stamp.
  const CountCase cases[] = {
      {"no result yet takes any time", {0, 0, 0}, 90000, kRefresh, {90000, 90000, kNow}},
      {"equal time keeps both", {61500, 61500, inPeriod}, 61500, kRefresh, {61500, 61500, inPeriod}},
      {"smaller time replaces both", {61500, 61500, inPeriod}, 61499, kRefresh, {61499, 61499, kNow}},
      {"slower time changes nothing", {61500, 70000, inPeriod}, 80000, kRefresh, {61500, 70000, inPeriod}},
      {"better period time only", {50000, 70000, inPeriod}, 60000, kRefresh, {50000, 60000, kNow}},
      {"empty period best takes the time", {50000, 0, inPeriod}, 90000, kRefresh, {50000, 90000, kNow}},
      {"new period replaces a better old best", {50000, 50000, kBegin}, 90000, kRefresh, {50000, 90000, kNow}},
      {"refresh time of one period leaves the period alone", {0, 0, 0}, 1234, 604800, {1234, 0, 0}},
  };
  for (const CountCase& c : cases) {
    vh::SceneData record = Record(c.before);
    vh::RunRecord::ApplyTime(record, static_cast<std::uint32_t>(c.score), vh::RunRecord::RankBeginTime(c.refresh));
    Expect(record, c.after, c.name);
  }
}

TEST_F(RunRecordTest, AWriteMarksTheRecordDirtyAndNoWriteLeavesItClean) {
  vh::SceneData record = Record({3, 3, kBegin + 10});
  // A score of 3 equals both bests, so nothing is written; 4 beats both.
  vh::RunRecord::ApplyCount(record, 3, kBegin);
  EXPECT_FALSE(record.IsDirty());
  vh::RunRecord::ApplyCount(record, 4, kBegin);
  EXPECT_TRUE(record.IsDirty());
}

}  // namespace
}  // namespace vhtest
