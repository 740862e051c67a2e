#pragma once

namespace vh {

// The message box shown when an advert offer cannot be shown.
inline constexpr int kAdNotReadyTextId = 1047;

}  // namespace vh
