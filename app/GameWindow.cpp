/*
 * Connects a run to the engine's window and sound, in two builds: with VH_WITH_RENDER the calls
 * reach a real window, without it Open gives null and the other members are stubs that let callers
 * link unchanged. The constructor is private, so a GameWindow comes from Open. Attach then hooks
 * drawing into the runtime's render phase, and the caller pumps events before each frame.
 */
#include "app/GameWindow.h"

#include "platform/loop/Runtime.h"

#ifdef VH_WITH_RENDER
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/render/MixerAudioBackend.h"
#include "platform/device/ParseDeviceProfile.h"
#include "platform/render/Window.h"
#endif

namespace vh::app {

#ifdef VH_WITH_RENDER
struct GameWindow::Impl {
  std::unique_ptr<engine::Window> window;
};

std::unique_ptr<GameWindow> GameWindow::Open(const std::optional<engine::DeviceProfile>& profile) {
  if (!engine::Window::HasDisplay()) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->window = engine::Window::Open(profile.value_or(engine::DefaultWindowProfile()), "Vesper Hollow");
  if (!impl->window) return nullptr;
  // Sound is optional: when no mixer opens, the window is still returned and the audio backend
  // stays as it was.
  if (auto mixer = engine::MixerAudioBackend::Open()) engine::AudioMixer::SetBackend(std::move(mixer));
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

// The body runs before mImpl is destroyed, so the window still exists while the backend is
// replaced.
GameWindow::~GameWindow() {
  // SDL audio closes before the window that opened SDL goes.
  engine::AudioMixer::SetBackend(std::make_unique<engine::SilentAudioBackend>());
}

void GameWindow::Attach(engine::Runtime& runtime, std::function<bool()> drawThisFrame) {
  // The hook keeps this bare pointer, so the GameWindow must outlive the runtime's last frame.
  engine::Window* window = mImpl->window.get();
  runtime.AddFrameHook(engine::FramePhase::Render, [window, drawThisFrame = std::move(drawThisFrame)] {
    if (!drawThisFrame || drawThisFrame()) window->Draw();
  });
}

bool GameWindow::PumpEvents() {
  mImpl->window->PumpEvents();
  return mImpl->window->IsOpen();
}

bool GameWindow::SaveScreenshot(const std::string& path) { return mImpl->window->SaveScreenshot(path); }
#else
struct GameWindow::Impl {};

std::unique_ptr<GameWindow> GameWindow::Open(const std::optional<engine::DeviceProfile>&) { return nullptr; }
GameWindow::~GameWindow() = default;
void GameWindow::Attach(engine::Runtime&, std::function<bool()>) {}
bool GameWindow::PumpEvents() { return false; }
bool GameWindow::SaveScreenshot(const std::string&) { return false; }
#endif

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

}  // namespace vh::app
