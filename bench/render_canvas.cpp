// Drawing a canvas of 2,000 elements in the window: 40 rows in a column, each a horizontal group
// of 48 images (sprites from four textures, tinted) and a text label.
// BM_RenderCanvasPass: the headless canvas pass alone (placement, layout, draw lists).
// BM_BuildAndSubmitDrawList: the engine's own share of drawing: the draw list turned into
// batched geometry and handed to the renderer, not shown (goal: <= 1 ms); its counters give
// the draw calls (batches) per frame beside the textures used and the clip changes. The
// renderer queues what it is handed (its own copy of the vertices, timed here) and waits on
// nothing: the driver and the rasteriser run when the frame is shown.
// BM_PresentDrawList: showing the submitted frame, in wall time: the renderer's commands run,
// which under Xvfb is the software rasteriser (reported beside the goal above, not as a goal).
// BM_DrawFrame: both halves.
// BM_FrameWithLayout: the canvas pass and the drawn frame, as one windowed frame spends them.
// The window benchmarks skip when there is no display or the game was built without SDL2.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/device/Screen.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#ifdef VH_WITH_RENDER
#include <SDL.h>

#include "platform/device/ParseDeviceProfile.h"
#include "platform/render/Window.h"
#include "tests/support/PngBytes.h"
#endif

namespace {

constexpr int kRows = 40;
constexpr int kItemsPerRow = 48;
constexpr int kTextures = 4;

struct BenchCanvas {
  BenchCanvas() : runtime(std::make_unique<engine::ManualClockSource>()) {
    engine::DeviceProfile profile;
    profile.width = 540;
    profile.height = 960;
    engine::Screen::SetProfile(profile);
    auto* root = engine::GameObject::CreateUI("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    auto* content = engine::GameObject::CreateUI("content", root);
    auto* contentRect = static_cast<engine::RectTransform*>(content->transform());
    contentRect->SetAnchorMin({0, 0});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetSizeDelta({0, 0});
    content->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(4);
    std::shared_ptr<engine::Sprite> sprites[kTextures];
    for (int t = 0; t < kTextures; ++t) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->name = "tile" + std::to_string(t);
      sprite->textureName = "bench/" + sprite->name;
      sprite->textureSize = {16, 16};
      sprite->rect = {0, 0, 16, 16};
      sprite->border = {4, 4, 4, 4};
      sprites[t] = sprite;
    }
    for (int r = 0; r < kRows; ++r) {
      auto* row = engine::GameObject::CreateUI("row" + std::to_string(r), content);
      row->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(2);
      auto* label = engine::GameObject::CreateUI("label", row)->AddComponent<engine::Text>();
      label->SetText("Row " + std::to_string(r));
      label->SetFontSize(28);
      for (int i = 0; i < kItemsPerRow; ++i) {
        auto* image = engine::GameObject::CreateUI("item", row)->AddComponent<engine::Image>();
        image->SetSprite(sprites[(r + i) % kTextures]);
        image->SetType(i % 2 ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
        image->SetColor({static_cast<float>(i) / kItemsPerRow, static_cast<float>(r) / kRows, 0.5f, 1});
      }
    }
    runtime.Frame();
  }
  engine::Runtime runtime;
};

BenchCanvas& Canvas() {
  static BenchCanvas canvas;
  return canvas;
}

void BM_RenderCanvasPass(benchmark::State& state) {
  Canvas();
  for (auto _ : state) engine::CanvasUpdateRegistry::PerformUpdate();
}
BENCHMARK(BM_RenderCanvasPass)->Unit(benchmark::kMillisecond);

#ifdef VH_WITH_RENDER

// A 16 x 16 PNG of one colour, as a bundle would hold it.
std::string TilePng(int index) { return vhtest::SolidPng(16, 16, 255, static_cast<Uint8>(60 * index), 128); }

engine::Window* BenchWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    std::unique_ptr<engine::Window> w;
    if (!engine::Window::HasDisplay()) return w;
    w = engine::Window::Open(engine::DefaultWindowProfile(), "render_canvas");
    if (!w) return w;
    std::string pngs[kTextures];
    for (int t = 0; t < kTextures; ++t) pngs[t] = TilePng(t);
    w->SetTextureSource([pngs](const std::string& name) {
      for (int t = 0; t < kTextures; ++t)
        if (name == "bench/tile" + std::to_string(t)) return pngs[t];
      return std::string{};
    });
    return w;
  }();
  return window.get();
}

// The canvas laid out and the window ready to draw it, or null with the benchmark skipped.
engine::Window* ReadyWindow(benchmark::State& state) {
  Canvas();
  engine::Window* window = BenchWindow();
  if (!window) {
    state.SkipWithError("no display for a window");
    return nullptr;
  }
  engine::CanvasUpdateRegistry::PerformUpdate();
  // The first frame loads the sprites into the texture pages: not a frame's cost.
  window->Draw();
  return window;
}

void BM_DrawFrame(benchmark::State& state) {
  engine::Window* window = ReadyWindow(state);
  if (!window) return;
  for (auto _ : state) window->Draw();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

void BM_BuildAndSubmitDrawList(benchmark::State& state) {
  engine::Window* window = ReadyWindow(state);
  if (!window) return;
  for (auto _ : state) {
    window->Submit();
    state.PauseTiming();
    window->Present();  // shown outside the timing
    state.ResumeTiming();
  }
  const auto& counts = window->drawCounts();
  state.counters["draw_calls"] = counts.drawCalls;
  state.counters["textures"] = counts.textures;
  state.counters["clip_changes"] = counts.clipChanges;
}
BENCHMARK(BM_BuildAndSubmitDrawList)->Unit(benchmark::kMillisecond);

void BM_PresentDrawList(benchmark::State& state) {
  engine::Window* window = ReadyWindow(state);
  if (!window) return;
  for (auto _ : state) {
    state.PauseTiming();
    window->Submit();  // built outside the timing
    state.ResumeTiming();
    window->Present();
  }
}
BENCHMARK(BM_PresentDrawList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameWithLayout(benchmark::State& state) {
  engine::Window* window = ReadyWindow(state);
  if (!window) return;
  for (auto _ : state) {
    engine::CanvasUpdateRegistry::PerformUpdate();
    window->Draw();
  }
}
BENCHMARK(BM_FrameWithLayout)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
