/*
 * Opens real engine windows on a virtual X display, draws UI scenes and compares saved screenshots
 * with expected colours at chosen pixels. The display belongs to the whole suite and has to exist
 * before a window opens, because its constructor points SDL at the new server. Each test gets its
 * own game, window and canvas, fills the canvas, hands the window a function from texture name to
 * PNG bytes if it needs sprites, steps the game and saves a picture. Picture reads that file back
 * for the pixel checks. The last test sends pointer, resize and quit events through the window
 * instead.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/device/ParseDeviceProfile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "tests/platform/render/ShotPath.h"
#include "tests/platform/render/XvfbDisplay.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Color;
using engine::Vector2;

// Channels are ints, not bytes, so that differences between two colours can go negative in Near.
struct Rgb {
  int r, g, b;
};

// The cast relies on CreateUI giving the object a RectTransform. The position is the offset of the
// rectangle's centre from its parent's centre, with y pointing up.
engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, Vector2 size, Vector2 position) {
  auto* object = engine::GameObject::CreateUI(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(object->transform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, Vector2 size, Vector2 position,
                         Color color) {
  auto* image = MakeRect(name, parent, size, position)->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}


// A 3 x 3 PNG: red corners, green edges, a blue centre.
std::string NineSlicePng() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      // Counts on how many axes the pixel lies at the rim: (0, 0) gives 2 and is a red corner, (1,
      // 0) gives 1 and is a green edge, (1, 1) gives 0 and is the blue centre.
      int edges = (x != 1) + (y != 1);
      Uint8 r = edges == 2 ? 255 : 0, g = edges == 1 ? 255 : 0, b = edges == 0 ? 255 : 0;
      Uint32 pixel = SDL_MapRGBA(surface->format, r, g, b, 255);
      *reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4) = pixel;
    }
  return vhtest::PngBytes(surface);
}

std::string SolidPng(int size, Rgb colour) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  // A null rectangle fills the whole surface.
  SDL_FillRect(surface, nullptr,
               SDL_MapRGBA(surface->format, static_cast<Uint8>(colour.r), static_cast<Uint8>(colour.g),
                           static_cast<Uint8>(colour.b), 255));
  return vhtest::PngBytes(surface);
}

// The texture name is the key the window later passes to its texture source, so it has to match a
// name the test's function knows. The size given here should equal the PNG's, since the rect
// covers the full texture.
std::shared_ptr<engine::Sprite> SpriteOf(const std::string& textureName, int size) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = textureName;
  sprite->textureName = textureName;
  sprite->textureSize = {static_cast<float>(size), static_cast<float>(size)};
  sprite->rect = {0, 0, static_cast<float>(size), static_cast<float>(size)};
  return sprite;
}

// A saved screenshot, read back pixel by pixel from the top-left corner.
class Picture {
 public:
  // A file that can't be read leaves mSurface null, so tests check loaded() before they call
  // anything else here. The conversion to RGBA32 gives four bytes a pixel whatever format the file
  // had, which At depends on.
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      mSurface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (mSurface) SDL_FreeSurface(mSurface);
  }
  bool loaded() const { return mSurface != nullptr; }
  int width() const { return mSurface->w; }
  int height() const { return mSurface->h; }
  // Does no range check: x and y must lie inside the picture. Rows are found through pitch, which
  // may be larger than four times the width.
  Rgb At(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(mSurface->pixels) + y * mSurface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Counts the pixels that differ from the background in a box whose right and bottom edges are
  // excluded. The tolerance of 8 keeps small rounding differences from counting as content.
  int CountOther(int x0, int y0, int x1, int y1, Rgb background) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (!Near(At(x, y), background, 8)) ++count;
    return count;
  }
  static bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }

 private:
  SDL_Surface* mSurface = nullptr;
};

::testing::AssertionResult PixelIs(const Picture& picture, int x, int y, Rgb expected, int tolerance = 3) {
  Rgb got = picture.At(x, y);
  if (Picture::Near(got, expected, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.r << "," << got.g << ","
                                       << got.b << ", not " << expected.r << "," << expected.g << "," << expected.b;
}

// The test's one SDL window; ids grow with every window a process opens.
SDL_Window* OnlyWindow() {
  // SDL numbers windows from 1 and returns null for an id no longer in use, so the search steps
  // over windows that earlier tests closed.
  for (Uint32 id = 1; id < 256; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

class WindowTest : public ::testing::Test {
 protected:
  // One server is shared by the suite, as starting it can take seconds. Its constructor sets
  // DISPLAY and the SDL driver variables, which every later Window::Open depends on.
  static void SetUpTestSuite() { sDisplay = new rendertest::XvfbDisplay(); }
  static void TearDownTestSuite() {
    delete sDisplay;
    sDisplay = nullptr;
  }

  void SetUp() override {
    // Without a running server the test is skipped with the reason, and neither the rest of SetUp
    // nor the test body runs.
    if (!sDisplay->running()) GTEST_SKIP() << sDisplay->failure();
    engine::Input::Reset();
    window = engine::Window::Open(engine::DefaultWindowProfile(), "Vesper Hollow test");
    ASSERT_TRUE(window) << "a window on the virtual display";
    canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  void TearDown() override { engine::Input::Reset(); }

  // The clock and the world go before the window closes its libraries.
  vhtest::TestGame game;
  std::unique_ptr<engine::Window> window;
  engine::GameObject* canvas = nullptr;
  static rendertest::XvfbDisplay* sDisplay;
};

rendertest::XvfbDisplay* WindowTest::sDisplay = nullptr;

TEST_F(WindowTest, ScreenshotShowsQuadsTextSpritesFillsAndMasks) {
  // Canvas units are the 540 x 960 screen's pixels, centred; picture rows count from the top.
  window->SetClearColor({0.1f, 0.2f, 0.3f, 1});
  // The clear colour in bytes: 0.1 x 255 = 25.5 becomes 26, 0.2 gives 51, and 76.5 becomes 77.
  const Rgb background{26, 51, 77};
  // A centre (x, y) on the canvas lands at picture column 270 + x and row 480 - y, here 270 - 170
  // and 480 - 330.
  MakeImage("quad", canvas, {100, 100}, {-170, 330}, {1, 0, 0, 1});  // centre (100, 150)
  auto* faded = MakeImage("faded", canvas, {100, 100}, {-50, 330}, {0, 1, 0, 1});  // centre (220, 150)
  faded->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);

  auto* text = MakeRect("text", canvas, {300, 60}, {0, 100})->AddComponent<engine::Text>();  // x 120..420, y 350..410
  text->SetText("Hello");
  text->SetFontSize(40);
  auto* right = MakeRect("right", canvas, {300, 60}, {0, 20})->AddComponent<engine::Text>();  // y 430..490
  right->SetText("Hello");
  right->SetFontSize(40);
  right->SetAlignment(engine::TextAnchor::MiddleRight);

  // A mask at x 370..470, y 630..730 and a child hanging out of it to the right.
  auto* mask = MakeImage("mask", canvas, {100, 100}, {150, -200}, {0, 0, 1, 1});
  mask->gameObject()->AddComponent<engine::Mask>();
  // The child's centre is 230 right of the canvas centre, at column 500, so it spans 450 to 550.
  // Only its strip from 450 to the mask's edge at 470 may show.
  MakeImage("child", mask->gameObject(), {100, 100}, {80, 0}, {1, 1, 0, 1});

  auto sprite = SpriteOf("test/slice", 3);
  sprite->border = {1, 1, 1, 1};
  sprite->pixelsPerUnit = 10;  // one texel is ten canvas units
  auto* sliced = MakeImage("sliced", canvas, {90, 90}, {-170, -330}, Color::white());  // x 55..145, y 765..855
  sliced->SetSprite(sprite);
  sliced->SetType(engine::Image::Type::Sliced);
  // A second texture beside it in the same atlas page.
  MakeImage("solid", canvas, {40, 40}, {-50, -330}, Color::white())->SetSprite(SpriteOf("test/solid", 8));
  std::string slice = NineSlicePng(), solid = SolidPng(8, {200, 100, 50});
  window->SetTextureSource([slice, solid](const std::string& name) {
    return name == "test/slice" ? slice : name == "test/solid" ? solid : std::string{};
  });

  auto* bar = MakeImage("bar", canvas, {100, 40}, {100, -330}, Color::white());  // x 320..420
  bar->SetType(engine::Image::Type::Filled);
  bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
  bar->SetFillAmount(0.5f);

  game.Step();
  window->Draw();
  std::string path = rendertest::ShotPath("window_test.png");
  ASSERT_TRUE(window->SaveScreenshot(path));
  Picture picture(path);
  ASSERT_TRUE(picture.loaded());
  ASSERT_EQ(picture.width(), 540);
  ASSERT_EQ(picture.height(), 960);

  EXPECT_TRUE(PixelIs(picture, 5, 5, background));
  EXPECT_TRUE(PixelIs(picture, 100, 150, {255, 0, 0}));
  // Half green over the background: red 26 / 2 = 13, green (255 + 51) / 2 = 153, blue 77 / 2,
  // about 38.
  EXPECT_TRUE(PixelIs(picture, 220, 150, {13, 153, 38})) << "half the group's alpha over the background";

  // Glyph pixels are counted against a loose limit, not compared exactly, so the check doesn't
  // depend on how the font is rasterised.
  EXPECT_GT(picture.CountOther(120, 350, 270, 410, background), 100) << "the text's glyphs, from its upper left";
  // The box reaches 10 pixels past the text's rectangle at the top, right and bottom, so glyphs
  // spilling over there would be caught too.
  EXPECT_EQ(picture.CountOther(350, 340, 430, 420, background), 0) << "a short text leaves its right end empty";
  EXPECT_EQ(picture.CountOther(110, 425, 270, 495, background), 0) << "aligned right, the left end stays empty";
  EXPECT_GT(picture.CountOther(300, 430, 420, 490, background), 100);

  EXPECT_TRUE(PixelIs(picture, 400, 680, {0, 0, 255}));
  EXPECT_TRUE(PixelIs(picture, 460, 680, {255, 255, 0})) << "the child inside the mask";
  EXPECT_EQ(picture.CountOther(472, 630, 540, 730, background), 0) << "nothing of the child outside the mask";

  // Corners keep their size of one texel, 10 x 10 pixels, so this one covers columns 55 to 65 and
  // rows 765 to 775. The middle stretches over the remaining 90 - 20 = 70 pixels.
  EXPECT_TRUE(PixelIs(picture, 58, 768, {255, 0, 0})) << "a corner of the nine-slice";
  EXPECT_TRUE(PixelIs(picture, 100, 768, {0, 255, 0})) << "its top edge";
  EXPECT_TRUE(PixelIs(picture, 100, 810, {0, 0, 255})) << "its stretched centre";
  EXPECT_TRUE(PixelIs(picture, 142, 852, {255, 0, 0}));
  EXPECT_TRUE(PixelIs(picture, 220, 810, {200, 100, 50})) << "the other sprite";

  // The bar spans columns 320 to 420 and fills from the left, so at one half the colour ends at
  // column 370.
  EXPECT_TRUE(PixelIs(picture, 340, 810, {255, 255, 255})) << "the filled half of the bar";
  EXPECT_TRUE(PixelIs(picture, 400, 810, background)) << "the empty half";
}

TEST_F(WindowTest, SpritesBeyondTheAtlasPagesStillDrawInTheFrameThatOverflows) {
  // 40 textures of 600 x 600: nine fit a page and four pages are kept, so the pages start over
  // in the middle of the frame while the first sprites still wait to be drawn.
  constexpr int kCount = 40;
  std::vector<std::string> pngs;
  for (int i = 0; i < kCount; ++i) {
    // Tiles are 10 wide and 10 apart, so they touch without overlapping; tile i is centred on
    // column 70 + 10 * i.
    auto* image = MakeImage("tile", canvas, {10, 10}, {-200.0f + 10 * static_cast<float>(i), 0}, Color::white());
    image->SetSprite(SpriteOf("big/" + std::to_string(i), 600));
    // Every tile has its own colour, so one drawn from another tile's place in the atlas would
    // show. With i up to 39 the channels stay in range: 234 and 21 at the end.
    pngs.push_back(SolidPng(600, {i * 6, 255 - i * 6, 128}));
  }
  // The function copies the list, so it has to be set after the loop has filled it. substr(4) cuts
  // off "big/" and leaves the index.
  window->SetTextureSource([pngs](const std::string& name) {
    return name.starts_with("big/") ? pngs[static_cast<size_t>(std::stoi(name.substr(4)))] : std::string{};
  });
  game.Step();
  std::string path = rendertest::ShotPath("atlas_test.png");
  // The second frame starts with the pages as the overflow left them, so tiles have to come out
  // right from that state too.
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_TRUE(window->SaveScreenshot(path));
    Picture picture(path);
    ASSERT_TRUE(picture.loaded());
    for (int i = 0; i < kCount; ++i)
      EXPECT_TRUE(PixelIs(picture, 70 + 10 * i, 480, {i * 6, 255 - i * 6, 128})) << "tile " << i << ", frame " << frame;
  }
}

TEST_F(WindowTest, TextsBetweenSpritesShareTheirPageAndDrawInOneBatch) {
  // Rows of a sprite then a label: each label used to be a texture of its own, two calls a row.
  std::string solid = SolidPng(8, {200, 100, 50});
  window->SetTextureSource([solid](const std::string& name) { return name == "test/solid" ? solid : std::string{}; });
  for (int row = 0; row < 5; ++row) {
    const float y = 300.0f - 120.0f * static_cast<float>(row);
    MakeImage("tile", canvas, {40, 40}, {-200, y}, Color::white())->SetSprite(SpriteOf("test/solid", 8));
    auto* label = MakeRect("label", canvas, {300, 60}, {0, y})->AddComponent<engine::Text>();
    label->SetText("Row " + std::to_string(row));
    label->SetFontSize(40);
  }
  game.Step();
  const Rgb background{0, 0, 0};
  window->SetClearColor({0, 0, 0, 1});
  std::string path = rendertest::ShotPath("batch_test.png");
  ASSERT_TRUE(window->SaveScreenshot(path));
  // Sprites and labels alternate in drawing order, so a single call is possible only if both take
  // their pixels from the same texture.
  EXPECT_EQ(window->drawCounts().drawCalls, 1);
  EXPECT_EQ(window->drawCounts().textures, 1);
  Picture picture(path);
  ASSERT_TRUE(picture.loaded());
  for (int row = 0; row < 5; ++row) {
    const int y = 180 + 120 * row;  // the row's centre, counted from the top
    EXPECT_TRUE(PixelIs(picture, 70, y, {200, 100, 50})) << "row " << row;
    // The box is the label's 300 x 60 rectangle around the row's centre; its left edge at 120
    // keeps clear of the tile, which ends at column 90.
    EXPECT_GT(picture.CountOther(120, y - 30, 420, y + 30, background), 50) << "the label of row " << row;
  }
}

TEST_F(WindowTest, BrokenOrMissingTexturesShowTheImagesColour) {
  vhtest::LogCapture log;
  std::string huge = SolidPng(4, {0, 0, 0});
  // In a PNG, bytes 16 to 19 hold the width and 20 to 23 the height, high byte first. Setting
  // bytes 17 and 21 to 1 and the others to 0 makes each 0x00010000.
  for (int i = 16; i < 24; ++i) huge[static_cast<size_t>(i)] = i % 4 == 1 ? '\x01' : '\0';  // 65536 x 65536
  window->SetTextureSource([huge](const std::string& name) {
    return name == "bad/huge" ? huge : name == "bad/garbage" ? std::string("not a picture") : std::string{};
  });
  // Three ways to fail: a size far too large, bytes that are no image, and a name the source
  // doesn't know.
  const char* names[] = {"bad/huge", "bad/garbage", "bad/missing"};
  for (int i = 0; i < 3; ++i)
    MakeImage(names[i], canvas, {40, 40}, {-100.0f + 100 * static_cast<float>(i), 0}, {0, 1, 0, 1})
        ->SetSprite(SpriteOf(names[i], 4));
  game.Step();
  std::string path = rendertest::ShotPath("broken_test.png");
  ASSERT_TRUE(window->SaveScreenshot(path));
  ASSERT_TRUE(window->SaveScreenshot(path)) << "a second frame asks no more";
  Picture picture(path);
  ASSERT_TRUE(picture.loaded());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(PixelIs(picture, 170 + 100 * i, 480, {0, 255, 0})) << names[i];
  // Each name is logged once although two frames were drawn, so a failed texture has to be
  // remembered, not tried again every frame.
  EXPECT_EQ(log.Count("bad/huge"), 1);
  EXPECT_EQ(log.Count("bad/garbage"), 1);
  EXPECT_EQ(log.Count("bad/missing"), 1);
}

TEST_F(WindowTest, ClicksBecomePointerAndTouchAndResizesChangeTheScreen) {
  SDL_Window* sdlWindow = OnlyWindow();
  ASSERT_NE(sdlWindow, nullptr);
  // The real pointer goes there first, so the server's own motion reports agree with the press.
  // The waits below end as soon as the server answers; their bounds only cover a loaded machine.
  SDL_WarpMouseInWindow(sdlWindow, 100, 900);
  auto settle = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Row 900 from the top becomes 960 - 900 - 0.5 = 59.5 from the bottom. Each pass both pumps and
  // samples, because a pumped motion shows in mousePosition only after a sample.
  while (!(engine::Input::mousePosition() == Vector2{100.5f, 59.5f}) && std::chrono::steady_clock::now() < settle) {
    window->PumpEvents();
    engine::Input::Sample(0, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(engine::Input::mousePosition(), (Vector2{100.5f, 59.5f})) << "window rows count from the top";
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.windowID = SDL_GetWindowID(sdlWindow);
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 900;
  // SDL copies the event into its queue, where PumpEvents finds it like one from the server.
  SDL_PushEvent(&press);
  window->PumpEvents();
  // Unlike the wait above, there is no Sample call here: the game step has to run the input phase
  // itself.
  game.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).position, (Vector2{100.5f, 59.5f}));

  // Taken before the resize, so that the check below sees only changes made by it.
  int changes = engine::Screen::changeCount();
  SDL_SetWindowSize(sdlWindow, 960, 540);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The server applies the new size in its own time, so the events are pumped until the screen
  // follows or ten seconds pass.
  while (engine::Screen::width() != 960 && std::chrono::steady_clock::now() < deadline) {
    window->PumpEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(engine::Screen::width(), 960);
  EXPECT_EQ(engine::Screen::height(), 540);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_GT(engine::Screen::changeCount(), changes);
  // The resize must not close the window; this also shows that the quit event below is what does.
  EXPECT_TRUE(window->IsOpen());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window->PumpEvents();
  EXPECT_FALSE(window->IsOpen());
}

}  // namespace
