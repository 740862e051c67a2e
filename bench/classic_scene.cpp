// The classic scenes of the demo content in the booted game, on the simulated clock.
//
// BM_BusyClassicFrame: one frame of the bedroom made busy: 100 actors (its 14 key actors, its
// window prop and 85 copies of it), the list HUD, 50 running ping-pong tweens and the waits of
// play running at once (an icon's auto-cancel, a bubble, the HUD text box, a hint marker and its
// line). Goal: <= 0.5 ms of logic per frame on average (logic_us: the main thread's processor
// time from the frame's start to its canvas pass; the time column is the whole frame, drawing
// list included), no allocation in a steady frame (allocs_per_frame, counted as
// bench/kernel_frame.cpp counts them).
// BM_ClassicSceneLoad: a switch from one classic scene to the next, from the call until the
// loading switch is done. Goal: no frame over 50 ms; longest_frame_ms is the longest one seen, in
// the main thread's processor time.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCount.h"
#include "bench/BenchGame.h"
#include "core/startup/GlobalObjects.h"
#include "core/switch/LoadingManager.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/Instantiate.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/InputDriver.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneInfo.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/hud/SceneSpriteIconItem.h"
#include "scene/root/Scene.h"

namespace {

constexpr int kBedroomId = 3;
constexpr int kActors = 100;
constexpr int kTweens = 50;
constexpr float kLong = 1.0e6f;  // seconds: the waits outlast any run
constexpr int kGuestLoginFrame = 1200;
constexpr const char* kGuestButton = "GlobalObjects(Clone)/UIRoot/WindowRoot/WindowStack4/GlobalOpeningWindow(Clone)/Buttons/Guest";

// The main thread's own processor time: a frame's cost, whatever else runs on the machine.
double ThreadSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game booted past its opening window's guest login, which loads the offline player. One
// boot serves every benchmark of the program: the engine's clock and stored preferences are the
// process's own, so a second boot would not start where the first did.
class BootedGame {
 public:
  BootedGame()
      : mGame("classic", [this](engine::Runtime& runtime) {
          // Added before the canvases add theirs, so it runs first in the layout phase: the frame's
          // logic (input, starts, updates, tasks, late updates) is over, its canvas pass not begun.
          runtime.AddFrameHook(engine::FramePhase::Layout, [this] { mLogicEnd = ThreadSeconds(); });
        }) {
    engine::InputDriver login;
    login.TapObject(kGuestLoginFrame, kGuestButton);
    Steps(kGuestLoginFrame + 200);
  }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  // Made at the first call and kept to the end of the program.
  static BootedGame& Get() {
    static BootedGame* game = new BootedGame();
    static const bool cleaned = std::atexit([] { std::filesystem::remove_all(game->mGame.dataFolder()); }) == 0;
    (void)cleaned;
    return *game;
  }

  bool booted() const { return mGame.started(); }
  void Step() { mGame.Step(); }
  // One frame; answers the processor seconds of its logic, the canvas pass left out.
  double StepLogic() {
    const double start = ThreadSeconds();
    mGame.Step();
    return mLogicEnd - start;
  }
  void Steps(int frames) { mGame.Steps(frames); }
  // Switches and steps until the switch is done; the longest frame in seconds, or -1 when the
  // scene did not come.
  double SwitchTo(int sceneId) {
    vh::LoadingManager* loading = vh::LoadingManager::GetSingleton();
    if (!loading || !loading->SwitchToScene(sceneId)) return -1;
    double longest = 0;
    for (int frame = 0; frame < 1800 && loading->IsSwitching(); ++frame) {
      const double start = ThreadSeconds();
      Step();
      longest = std::max(longest, ThreadSeconds() - start);
    }
    vh::Scene* scene = PlayedScene();
    return scene && scene->SceneInfo()->SceneId == sceneId && !loading->IsSwitching() ? longest : -1;
  }
  static vh::Scene* PlayedScene() {
    engine::GameObject* canvas = vh::GlobalObjects::GetSingleton()->SceneRoot.get();
    return canvas ? canvas->GetComponentInChildren<vh::Scene>() : nullptr;
  }

 private:
  double mLogicEnd = 0;
  bench::BenchGame mGame;
};

// The bedroom with its extra actors, tweens and waits; false when a part of it is missing.
bool MakeBusy(vh::Scene& scene) {
  engine::GameObject* actors = scene.ActorsNode.get();
  engine::GameObject* prop = actors ? actors->FindChild("MoonWindow") : nullptr;
  vh::ISceneUI* hud = scene.SceneUI();
  if (!prop || !hud || hud->GetItemMap().empty()) return false;
  while (static_cast<int>(scene.ActorList().size()) < kActors)
    if (!engine::Instantiate(*prop, actors)) return false;
  int tweens = 0;
  for (int i = 0; i < actors->transform()->childCount() && tweens < kTweens; ++i, ++tweens) {
    auto* tween = engine::UITweener::Begin<engine::TweenScale>(actors->transform()->GetChild(i)->gameObject(), 0.8f);
    tween->from = {1, 1, 1};
    tween->to = {1.1f, 1.1f, 1};
    tween->style = engine::TweenStyle::PingPongLoop;
  }
  engine::GameObject* firstIcon = hud->GetItemMap().begin()->second.get();
  auto* item = firstIcon ? firstIcon->GetComponent<vh::SceneSpriteIconItem>() : nullptr;
  const engine::Ref<vh::Actor>& speaker = scene.KeyActorList().front();
  auto* anchor = speaker ? dynamic_cast<engine::RectTransform*>(speaker->transform()) : nullptr;
  if (!item || !anchor || !hud->HintButton()) return false;
  item->SelectedByAutoCancel(kLong);
  hud->ShowSceneDialog("Purr...", engine::Color::white(), kLong, anchor, {});
  hud->ShowIconDialog("This is my bed now.", kLong, engine::Color::white());
  const engine::Ref<vh::Actor>& hinted = scene.KeyActorList().back();
  return vh::HintKeyEffect::Show(hinted->transform(), scene.SelectedActorsNode->transform(),
                                 hud->HintButton()->transform(), [] {}) != nullptr;
}

void BM_BusyClassicFrame(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  if (!game.booted() || game.SwitchTo(kBedroomId) < 0) {
    state.SkipWithError("the bedroom did not load");
    return;
  }
  game.Steps(120);  // past the start zoom, the input unblock and the HUD's rise
  vh::Scene* scene = BootedGame::PlayedScene();
  if (!scene || !MakeBusy(*scene)) {
    state.SkipWithError("the bedroom could not be made busy");
    return;
  }
  game.Steps(60);  // every wait running, every pool and list at its size
  double logic = 0;
  const long before = benchalloc::AllocationCount();
  for (auto _ : state) logic += game.StepLogic();
  const long after = benchalloc::AllocationCount();
  state.counters["logic_us"] = logic * 1e6 / static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(after - before) / static_cast<double>(state.iterations());
  state.counters["actors"] = static_cast<double>(scene->ActorList().size());
}
BENCHMARK(BM_BusyClassicFrame)->Unit(benchmark::kMicrosecond);

void BM_ClassicSceneLoad(benchmark::State& state) {
  BootedGame& game = BootedGame::Get();
  if (!game.booted()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  double longest = 0;
  int next = 1;
  for (auto _ : state) {
    const double frame = game.SwitchTo(next);
    if (frame < 0) {
      state.SkipWithError("a classic scene did not load");
      return;
    }
    longest = std::max(longest, frame);
    next = next % 3 + 1;
  }
  state.counters["longest_frame_ms"] = longest * 1000.0;
}
BENCHMARK(BM_ClassicSceneLoad)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
