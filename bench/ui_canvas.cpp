// A canvas of 2,000 rect transforms in layout groups: a column of 40 rows, each row a
// horizontal group of 48 images plus the row itself (40 + 40 x 48 + content + canvas).
// BM_LayoutPass: the layout rebuild alone (goal: <= 1 ms). BM_CanvasPass: the whole canvas
// pass of a frame (placement, layout, draw list). BM_Raycast: one tap's raycast through the
// canvas (goal: <= 20 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/device/Screen.h"
#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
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

constexpr int kRows = 40;
constexpr int kItemsPerRow = 48;

struct BenchCanvas {
  BenchCanvas() : runtime(std::make_unique<engine::ManualClockSource>()) {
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
    for (int r = 0; r < kRows; ++r) {
      auto* row = engine::GameObject::CreateUI("row" + std::to_string(r), content);
      auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
      group->SetSpacing(2);
      for (int i = 0; i < kItemsPerRow; ++i) {
        auto* item = engine::GameObject::CreateUI("item", row);
        item->AddComponent<engine::Image>();
      }
    }
    runtime.Frame();
  }
  engine::Runtime runtime;
  engine::GraphicRaycaster* raycaster = nullptr;
  engine::EventSystem* eventSystem = nullptr;
};

BenchCanvas& Canvas() {
  static BenchCanvas canvas;
  return canvas;
}

void BM_LayoutPass(benchmark::State& state) {
  Canvas();
  for (auto _ : state) engine::LayoutRebuilder::RebuildAll();
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

void BM_CanvasPass(benchmark::State& state) {
  Canvas();
  for (auto _ : state) engine::CanvasUpdateRegistry::PerformUpdate();
}
BENCHMARK(BM_CanvasPass)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  BenchCanvas& canvas = Canvas();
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
