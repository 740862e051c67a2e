/*
 * Each setter stores its value and then calls Dirty, even if the value is unchanged.
 */
#include "scene/data/KeyData.h"

namespace vh {

void KeyData::SetBeFound(bool found) {
  beFound = found;
  Dirty();
}

void KeyData::SetFoundTime(std::uint32_t time) {
  foundTime = time;
  Dirty();
}

void KeyData::SetHint() {
  hint = true;
  Dirty();
}

}  // namespace vh
