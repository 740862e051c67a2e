#pragma once
// The run record: a run mode keeps its results in its main scene's record. success holds the
// all-time best, totalTime the best of the weekly rank period in which lastFinishTime lies.
#include <cstdint>

namespace vh {

class SceneData;

class RunRecord {
 public:
  static constexpr std::int64_t kRankPeriodSeconds = 604800;

  // The start of the rank period that ends at the refresh time.
  static std::int64_t RankBeginTime(std::int64_t rankRefreshTime) { return rankRefreshTime - kRankPeriodSeconds; }

  // Higher is better (rounds completed, actors found). A score of 0 changes nothing; a begin
  // time of 0 or less leaves the period best alone.
  static void ApplyCount(SceneData& record, std::int64_t score, std::int64_t rankBeginTime);
  // Lower is better (milliseconds); 0 stored means no result yet.
  static void ApplyTime(SceneData& record, std::uint32_t millis, std::int64_t rankBeginTime);
};

}  // namespace vh
