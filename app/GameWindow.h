#pragma once
// The optional window of a run: drawing, mouse and keyboard, sound. Without SDL2 in the build,
// or without a display, there is none and the run is headless.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/DeviceProfile.h"

namespace engine {
class Runtime;
}

namespace vh::app {

class GameWindow {
 public:
  // Nothing when the build has no window layer or there is no display (the run is headless).
  // The default window size unless a profile is given.
  static std::unique_ptr<GameWindow> Open(const std::optional<engine::DeviceProfile>& profile);
  ~GameWindow();

  // Draws every frame of the runtime, or only the frames for which drawThisFrame answers true.
  void Attach(engine::Runtime& runtime, std::function<bool()> drawThisFrame = {});
  // Takes the window's events before a frame; false once the window was closed.
  bool PumpEvents();
  bool SaveScreenshot(const std::string& path);

 private:
  struct Impl;
  explicit GameWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> mImpl;
};

}  // namespace vh::app
