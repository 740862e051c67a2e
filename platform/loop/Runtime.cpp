/*
 * Steps a world, its tasks and its frame clocks in one fixed order per frame. Frame updates the
 * time state first, so hooks, components and task polls of that frame see the same frame count and
 * scaled time. Constructing a Runtime makes it current and destroying it puts the previous one
 * back, so nested loops must end innermost first.
 */
#include "platform/loop/Runtime.h"

#include <algorithm>

#include "platform/object/HookCall.h"

namespace engine {
namespace {
Runtime* gCurrent = nullptr;
}

Runtime::Runtime(std::unique_ptr<IClockSource> clock)
    : mClock(clock ? std::move(clock) : std::make_unique<SystemClockSource>()),
      mStartReal(mClock->RealSeconds()),
      mLastReal(mStartReal),
      mWorld(std::make_unique<World>()),
      mPrevious(gCurrent) {
  gCurrent = this;
}

Runtime::~Runtime() {
  Quit();
  // Ends the tasks while the world that holds their hosts still exists.
  mTasks.StopEverything();
  // The world goes down with its OnDestroy hooks while this loop is still current.
  mWorld.reset();
  // OnDestroy hooks can still start tasks through the current loop, so a second sweep ends those.
  mTasks.StopEverything();
  if (gCurrent == this) gCurrent = mPrevious;
}

Runtime* Runtime::Current() { return gCurrent; }

double Runtime::RealSecondsNow() const { return mClock->RealSeconds() - mStartReal; }

void Runtime::Frame() {
  double now = mClock->RealSeconds();
  // A clock that steps backwards yields a zero delta, not a negative one.
  float unscaled = static_cast<float>(std::max(0.0, now - mLastReal));
  mLastReal = now;
  ++mTime.frameCount;
  mTime.unscaledDeltaTime = unscaled;
  mTime.unscaledTime += unscaled;
  mTime.realtimeSinceStartup = now - mStartReal;
  // The cap applies before scaling: a 0.5 s hitch with the default cap of 1/3 advances game time
  // by about 0.333 s at scale 1, while unscaled time gains the full 0.5 s.
  mTime.deltaTime = std::min(unscaled, mTime.maximumDeltaTime) * mTime.timeScale;
  mTime.time += mTime.deltaTime;

  RunHooks(FramePhase::Input);
  mWorld->RunStarts();
  mWorld->RunUpdates();
  mTasks.Poll(mTime.frameCount, mTime.time);
  mWorld->RunLateUpdates();
  RunHooks(FramePhase::Layout);
  mWorld->FlushDestroys();
  RunHooks(FramePhase::Render);
  mTasks.PollEndOfFrame(mTime.frameCount);
}

int Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  int id = mNextHookId++;
  mHooks.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(hook))});
  return id;
}

void Runtime::RemoveFrameHook(int id) {
  std::erase_if(mHooks, [id](const Hook& hook) { return hook.id == id; });
}

void Runtime::RunHooks(FramePhase phase) {
  // By id: a hook may add or remove hooks.
  mHookScratch.clear();
  for (const auto& hook : mHooks)
    if (hook.phase == phase) mHookScratch.push_back(hook.id);
  for (int id : mHookScratch) {
    auto it = std::find_if(mHooks.begin(), mHooks.end(), [id](const Hook& h) { return h.id == id; });
    // An earlier hook of this pass removed this one. Hooks added during the pass are not in the id
    // list and first run on the phase's next pass.
    if (it == mHooks.end()) continue;
    auto run = it->run;  // kept alive even if the hook removes itself
    detail::CallHook(*run);
  }
}

void Runtime::Pause() {
  if (mPaused) return;
  mPaused = true;
  mWorld->BroadcastApplicationPause(true);
}

void Runtime::Resume() {
  if (!mPaused) return;
  mPaused = false;
  mWorld->BroadcastApplicationPause(false);
}

void Runtime::Quit() {
  // The destructor calls Quit too, so the flag keeps an earlier explicit Quit from being broadcast
  // twice.
  if (mQuitTold) return;
  mQuitTold = true;
  mWorld->BroadcastApplicationQuit();
}

}  // namespace engine
