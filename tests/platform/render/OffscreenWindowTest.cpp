/*
 * Checks that the engine window can run on SDL's offscreen video driver, and that this driver
 * counts as a display only when the environment names it. Both tests choose the driver through
 * environment variables, which must be in place before the window code looks at them. The second
 * test builds a canvas with one quad, steps the game, saves a screenshot and reads pixels back
 * from the file.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/device/ParseDeviceProfile.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/platform/render/ShotPath.h"
#include "tests/support/TestGame.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  ~ScopedEnvironment() {
    for (auto& [name, value] : mSaved) value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
  }
  void Set(const std::string& name, const char* value) {
    const char* old = std::getenv(name.c_str());
    // The old value is copied into a string before setenv runs, because setenv may invalidate the
    // pointer getenv returned. An unset variable is kept as nullopt, which tells it apart from one
    // set to an empty string.
    mSaved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    value ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> mSaved;
};

TEST(OffscreenWindow, CountsAsADisplayOnlyWhenAskedFor) {
  ScopedEnvironment environment;
  environment.Set("DISPLAY", nullptr);
  environment.Set("WAYLAND_DISPLAY", nullptr);
  environment.Set("SDL_VIDEODRIVER", nullptr);
  EXPECT_FALSE(engine::Window::HasDisplay()) << "SDL's own off-screen fallback is no display";
  environment.Set("SDL_VIDEODRIVER", "offscreen");
  EXPECT_TRUE(engine::Window::HasDisplay());
}

TEST(OffscreenWindow, DrawsScreenshotsWithoutAnyDisplay) {
  ScopedEnvironment environment;
  environment.Set("SDL_VIDEODRIVER", "offscreen");
  // Software all the way: the GL path runs a JIT that deadlocks the sanitizers' full unwinding.
  environment.Set("SDL_RENDER_DRIVER", "software");
  environment.Set("SDL_FRAMEBUFFER_ACCELERATION", "0");
  vhtest::TestGame game;
  auto window = engine::Window::Open(engine::DefaultWindowProfile(), "offscreen");
  ASSERT_TRUE(window);
  auto* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* quad = engine::GameObject::CreateUI("quad", canvas);
  static_cast<engine::RectTransform*>(quad->transform())->SetSizeDelta({540, 480});  // the middle half
  quad->AddComponent<engine::Image>()->SetColor({0, 0, 1, 1});
  game.Step();

  std::string path = rendertest::ShotPath("offscreen.png");
  // No Draw call comes first, yet the picture has to show the stepped scene.
  ASSERT_TRUE(window->SaveScreenshot(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  auto at = [picture](int x, int y) {
    // RGBA32 keeps red, green, blue and alpha as bytes in that order on any machine, so pure blue
    // packs to 0x0000ff.
    const Uint8* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
    return (p[0] << 16) | (p[1] << 8) | p[2];
  };
  EXPECT_EQ(picture->w, 540);
  // The quad covers rows 240 to 720 of 960: row 480 falls inside it, row 100 above it.
  EXPECT_EQ(at(270, 480), 0x0000ff);
  EXPECT_EQ(at(270, 100), 0x000000) << "black behind the canvas unless set";
  SDL_FreeSurface(picture);
  SDL_FreeSurface(loaded);

  EXPECT_FALSE(window->SaveScreenshot(testing::TempDir() + "/no/such/folder/shot.png")) << "logged, not thrown";
}

}  // namespace
