/*
 * Interface that hides how the platform carries out a request for a review.
 */
#pragma once

namespace vh {

class IPlatformUtil {
 public:
  virtual ~IPlatformUtil() = default;
  virtual void RequestReview() = 0;
};

}  // namespace vh
