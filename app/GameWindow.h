#pragma once
// The optional window of a run: drawing, mouse and keyboard, sound. Without SDL2 in the build,
// or without a display, there is none and the run is headless.
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace vh::app {

class GameWindow {
 public:
  // Nothing when the build has no window layer, there is no display or the profile is bad
  // (the reason is written to stderr; `error` is set for a bad profile).
  static std::unique_ptr<GameWindow> Open(const std::optional<std::string>& profile, bool& error);
  ~GameWindow();

  // Draws every frame of the runtime.
  void Attach(engine::Runtime& runtime);
  // Takes the window's events before a frame; false once the window was closed.
  bool PumpEvents();
  bool SaveScreenshot(const std::string& path);

 private:
  struct Impl;
  explicit GameWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> mImpl;
};

}  // namespace vh::app
