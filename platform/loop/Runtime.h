#pragma once
// The frame loop: one world, its tasks and clocks, stepped frame by frame.
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/ClockSource.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/Time.h"
#include "platform/object/World.h"

namespace engine {

// Places where other engine layers (input, layout, drawing) join the frame.
enum class FramePhase { Input, Layout, Render };

class Runtime {
 public:
  explicit Runtime(std::unique_ptr<IClockSource> clock = std::make_unique<SystemClockSource>());
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();

  World& world() { return *mWorld; }
  TaskRunner& tasks() { return mTasks; }
  TimeState& time() { return mTime; }
  IClockSource& clock() { return *mClock; }
  double RealSecondsNow() const;

  // One frame: input, Start, Update, tasks, LateUpdate, layout, destroys, drawing, end-of-frame waits.
  void Frame();

  int AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(int id);

  // Application events, told to every active component.
  void Pause();
  void Resume();
  bool paused() const { return mPaused; }
  void Quit();

 private:
  struct Hook {
    int id;
    FramePhase phase;
    std::shared_ptr<std::function<void()>> run;
  };
  void RunHooks(FramePhase phase);

  std::unique_ptr<IClockSource> mClock;
  double mStartReal;
  double mLastReal;
  TimeState mTime;
  std::unique_ptr<World> mWorld;
  TaskRunner mTasks;
  std::vector<Hook> mHooks;
  std::vector<int> mHookScratch;
  int mNextHookId = 1;
  bool mPaused = false;
  bool mQuitTold = false;
  Runtime* mPrevious;
};

}  // namespace engine
