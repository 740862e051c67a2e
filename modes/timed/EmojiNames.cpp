/*
 * Matches two names when either contains the other, so an empty name matches everything.
 */
#include "modes/timed/TimeEmojiRules.h"

namespace vh {

bool EmojiNamesMatch(const std::string& a, const std::string& b) {
  return a.find(b) != std::string::npos || b.find(a) != std::string::npos;
}

}  // namespace vh
