/*
 * Answers a review request with a log line and nothing more.
 */
#include "shell/platform/PlatformUtil.h"

#include "platform/log/Debug.h"

namespace vh {

void PlatformUtil::RequestReview() { engine::Debug::Log(kRequestReviewLog); }

}  // namespace vh
