#pragma once
// The screen a window run pretends to be, from the --profile argument: "phone", "pad" or "WxH".
#include <optional>
#include <string_view>

#include "platform/device/DeviceProfile.h"

namespace engine {

// A portrait phone at half the 1080 x 1920 reference: 540 x 960.
DeviceProfile DefaultWindowProfile();
// "phone" (the default), "pad" (720 x 960, short over long side 0.75) or "WxH" in pixels (a desktop
// density of 96 dpi; landscape when wider than high). Nothing for anything else.
std::optional<DeviceProfile> ParseDeviceProfile(std::string_view text);

}  // namespace engine
