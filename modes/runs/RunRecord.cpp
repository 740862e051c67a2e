/*
 * Folds one finished result into a main scene's record. Both functions update the all-time best
 * first and then, given a positive begin time, the period best together with its finish stamp.
 */
#include "modes/runs/RunRecord.h"

#include "core/time/DateTimeUtil.h"
#include "scene/data/SceneData.h"

namespace vh {

void RunRecord::ApplyCount(SceneData& record, std::int64_t score, std::int64_t rankBeginTime) {
  if (score >= 0 && score > static_cast<std::int64_t>(record.success)) record.SetSuccess(static_cast<int>(score));
  if (score <= 0 || rankBeginTime <= 0) return;
  // A stamp at the begin time itself belongs to the earlier period: its best is replaced unseen.
  const bool earlierPeriod = record.lastFinishTime <= rankBeginTime;
  // An equal score also leaves the stamp alone: with 12 stored in the current period, another 12
  // stops here and 13 goes on.
  if (!earlierPeriod && score <= static_cast<std::int64_t>(record.totalTime)) return;
  record.SetLastFinishTime(DateTimeUtil::GetTimeStamp());
  record.SetTotalTime(static_cast<std::uint32_t>(score));
}

void RunRecord::ApplyTime(SceneData& record, std::uint32_t millis, std::int64_t rankBeginTime) {
  if (record.success == 0 || millis < record.success) record.SetSuccess(static_cast<int>(millis));
  if (rankBeginTime <= 0) return;
  const bool earlierPeriod = record.lastFinishTime <= rankBeginTime;
  if (!earlierPeriod && record.totalTime != 0 && millis >= record.totalTime) return;
  record.SetLastFinishTime(DateTimeUtil::GetTimeStamp());
  record.SetTotalTime(millis);
}

}  // namespace vh
