// A canvas of rect transforms in layout groups: a column of rows, each row a horizontal group
// of images (the 2,000-rect canvas: 40 rows of 48 images, plus the rows, content and canvas).
// BM_LayoutPass/n: a full layout rebuild of n images without sprites (their size queries end
// early); BM_LayoutPassWithSprites/n: the same with sprites, so every size query reads its
// canvas; both marked changed before each pass (goal at 2,000: <= 1 ms).
// BM_LayoutSteadyFrame: the layout phase of a frame in which nothing changed (goal: <= 20 us).
// BM_LayoutOneRootChanged: the 2,000 images as 20 panels, each its own layout root; one image of
// one panel shown or hidden, then the layout phases of that frame and the next (which finds it
// settled); BM_LayoutAllRootsChanged: one full layout pass of the same canvas, for comparison.
// BM_CanvasPass: the whole canvas pass of a steady frame (placement, layout, draw list).
// BM_Raycast: one tap's raycast through the canvas (goal: <= 20 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/TreeVersion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

constexpr int kItemsPerRow = 48;
constexpr int kCanvasImages = 40 * kItemsPerRow;

enum class Sprites { None, Some };

struct BenchCanvas {
  BenchCanvas(int images, Sprites sprites) : runtime(std::make_unique<engine::ManualClockSource>()) {
    engine::Screen::SetProfile(engine::DeviceProfile{});
    auto* root = engine::GameObject::CreateUI("Canvas");
    root->AddComponent<engine::Canvas>();
    raycaster = root->AddComponent<engine::GraphicRaycaster>();
    eventSystem = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* content = engine::GameObject::CreateUI("content", root);
    auto* contentRect = static_cast<engine::RectTransform*>(content->transform());
    contentRect->SetAnchorMin({0, 0});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetSizeDelta({0, 0});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(4);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "tile";
    sprite->textureName = "bench/tile";
    sprite->textureSize = {16, 16};
    sprite->rect = {0, 0, 16, 16};
    sprite->border = {4, 4, 4, 4};
    const int perRow = std::min(images, kItemsPerRow);
    for (int r = 0, made = 0; made < images; ++r) {
      auto* row = engine::GameObject::CreateUI("row" + std::to_string(r), content);
      auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
      group->SetSpacing(2);
      for (int i = 0; i < perRow && made < images; ++i, ++made) {
        auto* image = engine::GameObject::CreateUI("item", row)->AddComponent<engine::Image>();
        if (sprites == Sprites::Some) {
          image->SetSprite(sprite);
          image->SetType(i % 2 ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
        }
      }
    }
    runtime.Frame();
  }
  engine::Runtime runtime;
  engine::GraphicRaycaster* raycaster = nullptr;
  engine::EventSystem* eventSystem = nullptr;
};

void FullLayoutPasses(benchmark::State& state, Sprites sprites) {
  const int images = static_cast<int>(state.range(0));
  BenchCanvas canvas(images, sprites);
  for (auto _ : state) {
    engine::TreeVersion::LayoutChanged();  // as after any change: the whole layout runs
    engine::LayoutRebuilder::RebuildAll();
  }
  state.counters["ns_per_image"] = benchmark::Counter(static_cast<double>(state.iterations()) * images,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LayoutPass(benchmark::State& state) { FullLayoutPasses(state, Sprites::None); }
BENCHMARK(BM_LayoutPass)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LayoutPassWithSprites(benchmark::State& state) { FullLayoutPasses(state, Sprites::Some); }
BENCHMARK(BM_LayoutPassWithSprites)->Arg(100)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LayoutSteadyFrame(benchmark::State& state) {
  BenchCanvas canvas(kCanvasImages, Sprites::Some);
  canvas.runtime.Frame();  // settles: a pass that changes nothing
  for (auto _ : state) engine::LayoutRebuilder::RebuildAll();
}
BENCHMARK(BM_LayoutSteadyFrame)->Unit(benchmark::kMicrosecond);

// 20 panels side by side under a canvas without a group, so each is a layout root: a column of
// two rows of 50 images with sprites.
struct PanelCanvas {
  static constexpr int kPanels = 20;
  static constexpr int kRowsPerPanel = 2;
  static constexpr int kImagesPerRow = kCanvasImages / (kPanels * kRowsPerPanel);

  PanelCanvas() : runtime(std::make_unique<engine::ManualClockSource>()) {
    engine::Screen::SetProfile(engine::DeviceProfile{});
    auto* root = engine::GameObject::CreateUI("Canvas");
    root->AddComponent<engine::Canvas>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "tile";
    sprite->textureName = "bench/tile";
    sprite->textureSize = {16, 16};
    sprite->rect = {0, 0, 16, 16};
    for (int p = 0; p < kPanels; ++p) {
      auto* panel = engine::GameObject::CreateUI("panel" + std::to_string(p), root);
      static_cast<engine::RectTransform*>(panel->transform())->SetAnchoredPosition({static_cast<float>(p) * 50, 0});
      panel->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(4);
      for (int r = 0; r < kRowsPerPanel; ++r) {
        auto* row = engine::GameObject::CreateUI("row" + std::to_string(r), panel);
        row->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(2);
        for (int i = 0; i < kImagesPerRow; ++i) {
          auto* image = engine::GameObject::CreateUI("item", row);
          image->AddComponent<engine::Image>()->SetSprite(sprite);
          if (r == 0 && i == 0) firstImages.push_back(image);
        }
      }
    }
    runtime.Frame();
    runtime.Frame();  // settled
  }
  engine::Runtime runtime;
  std::vector<engine::GameObject*> firstImages;
};

void BM_LayoutOneRootChanged(benchmark::State& state) {
  PanelCanvas canvas;
  std::size_t turn = 0;
  for (auto _ : state) {
    engine::GameObject* image = canvas.firstImages[turn++ % canvas.firstImages.size()];
    image->SetActive(!image->activeSelf());
    engine::LayoutRebuilder::RebuildAll();
    engine::LayoutRebuilder::RebuildAll();
  }
}
BENCHMARK(BM_LayoutOneRootChanged)->Unit(benchmark::kMicrosecond);

void BM_LayoutAllRootsChanged(benchmark::State& state) {
  PanelCanvas canvas;
  for (auto _ : state) {
    engine::TreeVersion::LayoutChanged();
    engine::LayoutRebuilder::RebuildAll();
  }
}
BENCHMARK(BM_LayoutAllRootsChanged)->Unit(benchmark::kMicrosecond);

void BM_CanvasPass(benchmark::State& state) {
  BenchCanvas canvas(kCanvasImages, Sprites::Some);
  for (auto _ : state) engine::CanvasUpdateRegistry::PerformUpdate();
}
BENCHMARK(BM_CanvasPass)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  BenchCanvas canvas(kCanvasImages, Sprites::None);
  engine::PointerEventData data(canvas.eventSystem);
  data.position = {541, 940};  // inside an item of the 21st row
  std::vector<engine::RaycastResult> hits;
  for (auto _ : state) {
    canvas.eventSystem->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace
