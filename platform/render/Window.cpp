/*
 * Owns one SDL window with its renderer and takes it through each frame. Open starts the SDL
 * subsystems, then the image and font libraries, and each failing step undoes what was started
 * before it. PumpEvents passes input on and writes a resize into Screen's profile; Submit later
 * reads the size from there, so a resize takes effect in the next picture. Submit fills the back
 * buffer and Present shows it, which is why SaveScreenshot has to read the pixels between the two.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/log/Debug.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/SdlColor.h"
#include "platform/render/SdlSubsystems.h"

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Ends what Open started, the newest first. The same subsystem mask goes to start and release, so
// the two stay balanced.
void QuitLibraries() {
  TTF_Quit();
  IMG_Quit();
  ReleaseSdlSubsystems(kSubsystems);
}

}  // namespace

// Video is started only to ask the question and released before the answer is returned.
bool Window::HasDisplay() {
  if (SDL_InitSubSystem(kSubsystems) != 0) return false;
  // SDL falls back to drawing off screen when nothing shows; that counts only when asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  bool offscreen = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  // With SDL_VIDEODRIVER unset or empty, a fallback to "dummy" gives false although that driver
  // reports a display; with the variable set to "dummy" the same state gives true.
  bool has = SDL_GetNumVideoDisplays() > 0 && (!offscreen || (requested && *requested));
  ReleaseSdlSubsystems(kSubsystems);
  return has;
}

std::unique_ptr<Window> Window::Open(const DeviceProfile& profile, const std::string& title) {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Debug::LogError(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  // IMG_Init returns the mask of formats now ready, so the PNG bit is tested; TTF_Init returns 0
  // on success.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
    Debug::LogError(std::string("No image or font library for the window: ") + SDL_GetError());
    QuitLibraries();
    return nullptr;
  }
  // Has to come before the window is created, whose size is read back from Screen.
  Screen::SetProfile(profile);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width(),
                                        Screen::height(), SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!window) {
    Debug::LogError(std::string("No window: ") + SDL_GetError());
    QuitLibraries();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    // Virtual displays often have no accelerated drawing; the software renderer always works.
    Debug::LogWarning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Debug::LogError(std::string("No renderer for the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    QuitLibraries();
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer)
    : mWindow(window), mRenderer(renderer), mCanvas(std::make_unique<CanvasRenderer>(renderer, kFontPath)) {}

Window::~Window() {
  mCanvas.reset();  // its textures belong to the renderer
  // The renderer goes before the window it draws to, and both before the video subsystem is
  // released.
  SDL_DestroyRenderer(mRenderer);
  SDL_DestroyWindow(mWindow);
  QuitLibraries();
}

void Window::SetTextureSource(PngSource source) { mCanvas->SetTextureSource(std::move(source)); }

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) mOpen = false;
    // SDL's queue is shared by all windows of the process, so only events carrying this window's
    // ID may close or resize it.
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(mWindow)) {
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) mOpen = false;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // The canvas scalers follow the screen, so the window's new size becomes the device's.
        DeviceProfile profile = Screen::profile();
        profile.width = event.window.data1;
        profile.height = event.window.data2;
        // The insets belonged to the old size, so they are dropped. Orientation is worked out from
        // the new size: 1280 by 720 becomes LandscapeLeft, while a square window counts as
        // Portrait.
        profile.safeArea = {};
        profile.orientation = profile.width > profile.height ? ScreenOrientation::LandscapeLeft
                                                             : ScreenOrientation::Portrait;
        Screen::SetProfile(profile);
      }
    }
    mInput.Translate(event);
  }
  mInput.EndPump();
}

void Window::Submit() {
  // Drawing happens in the screen's pixels; a window of another size shows them scaled.
  int width = 0, height = 0;
  SDL_RenderGetLogicalSize(mRenderer, &width, &height);
  // Set only when the screen's size changed since the last frame, typically after PumpEvents
  // handled a resize.
  if (width != Screen::width() || height != Screen::height())
    SDL_RenderSetLogicalSize(mRenderer, Screen::width(), Screen::height());
  SDL_Color clear = ToSdlColor(mClearColor);
  SDL_SetRenderDrawColor(mRenderer, clear.r, clear.g, clear.b, 255);
  SDL_RenderSetClipRect(mRenderer, nullptr);
  SDL_RenderClear(mRenderer);
  mCanvas->Draw();
}

const GeometryBatch::Counts& Window::drawCounts() const { return mCanvas->counts(); }

void Window::Present() { SDL_RenderPresent(mRenderer); }

void Window::Draw() {
  Submit();
  Present();
}

bool Window::SaveScreenshot(const std::string& path) {
  // What was presented is gone from the back buffer: the frame is drawn again and read before showing it.
  Submit();
  SDL_RenderSetClipRect(mRenderer, nullptr);
  SDL_Rect viewport;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetViewport(mRenderer, &viewport);
  SDL_RenderGetScale(mRenderer, &scaleX, &scaleY);
  // With a logical size set, the viewport is in logical units, while the pixels are read at the
  // real output size. A viewport 800 wide at scale 1.5 therefore needs a surface 1200 wide.
  int width = static_cast<int>(std::lround(static_cast<float>(viewport.w) * scaleX));
  int height = static_cast<int>(std::lround(static_cast<float>(viewport.h) * scaleY));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // Evaluated left to right: no pixels are read without a surface, and no file is written from a
  // failed read.
  bool saved = surface && SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                               surface->pitch) == 0 &&
               IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Debug::LogError("Screenshot " + path + " not written: " + SDL_GetError());
  if (surface) SDL_FreeSurface(surface);
  SDL_RenderPresent(mRenderer);
  return saved;
}

}  // namespace engine
