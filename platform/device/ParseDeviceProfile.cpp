#include "platform/device/ParseDeviceProfile.h"

#include <charconv>

namespace engine {
namespace {

constexpr int kMaxSide = 16384;  // beyond any display; keeps the renderer's textures sane

DeviceProfile Sized(int width, int height, float dpi) {
  DeviceProfile profile;
  profile.width = width;
  profile.height = height;
  profile.dpi = dpi;
  profile.orientation = width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  return profile;
}

std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value <= 0 || value > kMaxSide) return std::nullopt;
  return value;
}

}  // namespace

// Scaled down from the reference phone (1080 x 1920 at 420 dpi), density with it.
DeviceProfile DefaultWindowProfile() { return Sized(540, 960, 210); }

std::optional<DeviceProfile> ParseDeviceProfile(std::string_view text) {
  if (text == "phone") return DefaultWindowProfile();
  // A 1536 x 2048 tablet at 264 dpi, scaled to the phone window's height.
  if (text == "pad") return Sized(720, 960, 123.75f);
  size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  auto width = ParseSide(text.substr(0, x));
  auto height = ParseSide(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return Sized(*width, *height, 96);
}

}  // namespace engine
