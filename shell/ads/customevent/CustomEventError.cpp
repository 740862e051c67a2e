/*
 * Gives the success record declared in the class its one definition.
 */
#include "shell/ads/customevent/CustomEventError.h"

namespace vh::ads::GADCustomEvent {

const CustomEventError CustomEventError::OK{0, "OK"};

}  // namespace vh::ads::GADCustomEvent
