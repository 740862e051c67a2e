/*
 * Gives all callers the same set of makers, created on first use with each maker empty.
 */
#include "core/startup/StartupFollows.h"

namespace vh {

StartupFollows& StartupFollows::Installed() {
  static StartupFollows follows;
  return follows;
}

}  // namespace vh
