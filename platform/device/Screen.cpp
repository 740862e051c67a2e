/*
 * Answers screen questions straight from the profile of the current Device, so a changed profile
 * shows at the next call. SetProfile checks the size, corrects the safe area, and only then stores
 * the profile and counts the change.
 */
#include "platform/device/Screen.h"

#include <algorithm>
#include <string>

#include "platform/device/Device.h"
#include "platform/log/Debug.h"

namespace engine {
namespace {

// Cuts the area edge by edge. On a 1000x2000 screen, an area at (-50, 100) of 1100x1800 becomes
// (0, 100) of 1000x1800, with a warning.
Rect SafeAreaInside(Rect area, int width, int height) {
  Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (area.width <= 0 || area.height <= 0) return screen;
  float xMin = std::clamp(area.xMin(), 0.0f, screen.width);
  float yMin = std::clamp(area.yMin(), 0.0f, screen.height);
  // The lower bound is xMin, not 0, so the width cannot turn negative; an area wholly outside ends
  // up with no width or height and yields the whole screen.
  float xMax = std::clamp(area.xMax(), xMin, screen.width);
  float yMax = std::clamp(area.yMax(), yMin, screen.height);
  Rect inside{xMin, yMin, xMax - xMin, yMax - yMin};
  if (inside != area) Debug::LogWarning("Safe area reaches outside the screen; cut to it.");
  return inside.width > 0 && inside.height > 0 ? inside : screen;
}

}  // namespace

int Screen::width() { return Device::Current().mProfile.width; }

int Screen::height() { return Device::Current().mProfile.height; }

float Screen::dpi() { return Device::Current().mProfile.dpi; }

Rect Screen::safeArea() { return Device::Current().mProfile.safeArea; }

ScreenOrientation Screen::orientation() { return Device::Current().mProfile.orientation; }

DeviceProfile Screen::profile() { return Device::Current().mProfile; }

void Screen::SetProfile(const DeviceProfile& profile) {
  if (profile.width <= 0 || profile.height <= 0) {
    Debug::LogError("Screen profile refused, size " + std::to_string(profile.width) + "x" +
                    std::to_string(profile.height) + " is not positive.");
    return;
  }
  DeviceProfile checked = profile;
  checked.safeArea = SafeAreaInside(profile.safeArea, profile.width, profile.height);
  Device& device = Device::Current();
  // Compared after the correction, so setting the same overreaching profile twice raises the count
  // once.
  if (checked == device.mProfile) return;
  device.mProfile = checked;
  ++device.mScreenChangeCount;
}

int Screen::changeCount() { return Device::Current().mScreenChangeCount; }

}  // namespace engine
