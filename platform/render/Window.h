#pragma once
// The play window: shows the canvases each frame, turns mouse, wheel and keys into the
// toolkit's input, follows resizes into Screen's profile, and saves screenshots.
#include <memory>
#include <string>

#include "platform/device/DeviceProfile.h"
#include "platform/math/Color.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/SpriteTextureCache.h"
#include "platform/render/SdlInputTranslator.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class CanvasRenderer;

class Window {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Whether a window can be shown here: a display, or SDL_VIDEODRIVER naming an off-screen driver.
  static bool HasDisplay();
  // Sets Screen's profile and opens a window of its size; null when no window can be had (logged).
  static std::unique_ptr<Window> Open(const DeviceProfile& profile, const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False once the user closed the window.
  bool IsOpen() const { return mOpen; }
  // Before each frame: queues the window's input for the frame's input phase, applies resizes.
  void PumpEvents();
  // The frame's picture from the last canvas pass, shown at once.
  void Draw();
  // The two halves of Draw: the frame's draw list built and handed to the renderer, then shown.
  void Submit();
  void Present();
  // What the last submitted frame sent: draw calls, textures and clip changes.
  const GeometryBatch::Counts& drawCounts() const;
  // Draws the current frame again into a PNG file; false when it cannot be written (logged).
  bool SaveScreenshot(const std::string& path);

  // Behind every canvas; black unless set.
  void SetClearColor(Color color) { mClearColor = color; }
  // Where sprite textures come from; the loaded bundles unless set.
  void SetTextureSource(PngSource source);

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer);

  SDL_Window* mWindow;
  SDL_Renderer* mRenderer;
  std::unique_ptr<CanvasRenderer> mCanvas;
  SdlInputTranslator mInput;
  Color mClearColor = Color::black();
  bool mOpen = true;
};

}  // namespace engine
