#pragma once
// The screen as the game sees it: size, density, safe area and orientation, all taken from
// the current device profile. Windowed runs and tests change the profile; watchers compare
// changeCount() with the value they saw last.
#include "platform/device/DeviceProfile.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // In pixels from the bottom-left corner, always inside the screen.
  static Rect safeArea();
  static ScreenOrientation orientation();

  static DeviceProfile profile();
  // A profile without a positive size is refused (logged); an empty safe area means the
  // whole screen, and a safe area reaching outside the screen is cut to it.
  static void SetProfile(const DeviceProfile& profile);

  // Grows by one with every change of the screen facts.
  static int changeCount();
};

}  // namespace engine
