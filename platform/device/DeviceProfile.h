#pragma once
// The screen facts of one device: what Screen reports until the next profile is set.
#include "platform/device/ScreenOrientation.h"
#include "platform/math/Rect.h"

namespace engine {

struct DeviceProfile {
  int width = 1080;
  int height = 1920;
  // In pixels from the bottom-left corner; an empty rect means the whole screen.
  Rect safeArea{};
  float dpi = 420;
  ScreenOrientation orientation = ScreenOrientation::Portrait;

  bool operator==(const DeviceProfile&) const = default;
};

}  // namespace engine
