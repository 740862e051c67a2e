#pragma once
// The wait before the next try of a failed server talk: 5 s, doubling to 5 minutes.
#include <algorithm>

namespace vh {

inline double RetryWait(int failures) {
  double wait = 5.0;
  for (int i = 1; i < failures && wait < 300.0; ++i) wait *= 2.0;
  return std::min(wait, 300.0);
}

}  // namespace vh
