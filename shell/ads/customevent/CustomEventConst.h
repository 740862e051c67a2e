#pragma once
// The custom events' constants; there are none.

namespace vh::ads::GADCustomEvent {

class CustomEventConst {};

}  // namespace vh::ads::GADCustomEvent
