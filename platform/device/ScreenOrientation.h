#pragma once

namespace engine {

// Values as the engine numbers them; 0 is "not determined".
enum class ScreenOrientation : int {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

}  // namespace engine
