/*
 * Stores the value before notifying, so listeners calling value() get the new one.
 */
#include "ui/effects/TweenFactor.h"

namespace vh {

void TweenFactor::SetValue(const float& value) {
  mValue = value;
  onFactorUpdate.Invoke(value);
}

}  // namespace vh
