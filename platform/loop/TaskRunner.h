#pragma once
// Runs the frame-stepped tasks of one frame loop.
#include <memory>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

struct TaskRecord {
  Ref<Component> host;
  unsigned hostDeactivations = 0;
  Task::Handle root;
  Task::Handle leaf;  // the innermost running task of the chain
  TaskWait wait;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
};

// Handle of a started task; awaiting it waits for its end.
class TaskHandle final : public WaitObject {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskRecord> record) : mRecord(std::move(record)) {}
  bool IsRunning() const;
  bool KeepWaiting() override { return IsRunning(); }
  std::weak_ptr<TaskRecord> record() const { return mRecord; }

 private:
  std::weak_ptr<TaskRecord> mRecord;
};

class TaskRunner {
 public:
  TaskRunner() = default;
  ~TaskRunner();
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  TaskHandle Start(Component* host, Task task);
  void Stop(const TaskHandle& handle);
  void StopAll(Component* host);
  void StopEverything();

  // Resumes every task whose wait is over (the frame's task phase).
  void Poll(int frame, double time);
  // Resumes the tasks waiting for the end of the frame.
  void PollEndOfFrame(int frame);

  std::size_t runningCount() const;

 private:
  static bool HostOk(const TaskRecord& record);
  static bool Ready(const TaskRecord& record, int frame, double time);
  void Resume(TaskRecord& record);
  void Finish(TaskRecord& record);
  void Compact();

  std::vector<std::shared_ptr<TaskRecord>> mTasks;
  bool mPolling = false;
  std::size_t mFinishedCount = 0;
};

// Starts a task on a host component of the current frame loop; an inactive host starts nothing.
TaskHandle StartCoroutine(Component* host, Task task);
void StopCoroutine(const TaskHandle& handle);
void StopAllCoroutines(Component* host);

}  // namespace engine
