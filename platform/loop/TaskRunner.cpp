/*
 * Owns the started tasks and resumes them when their waits end. Start runs a task up to its first
 * wait; after that Poll and PollEndOfFrame resume it, and Finish destroys its coroutine chain. A
 * task ends by completing, by a stop request, or when a poll finds its host gone or deactivated.
 * Finished records stay in the list until Compact, so the polling loops can go by index while
 * tasks start and stop others.
 */
#include "platform/loop/TaskRunner.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"

namespace engine {

bool TaskHandle::IsRunning() const {
  auto record = mRecord.lock();
  // A record already dropped by Compact also counts as ended.
  return record && !record->finished;
}

TaskRunner::~TaskRunner() { StopEverything(); }

TaskHandle TaskRunner::Start(Component* host, Task task) {
  if (!host || !task) return {};
  if (!host->gameObject() || !host->gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" +
                    (host->gameObject() ? host->gameObject()->name() : std::string()) + "' is inactive!");
    return {};
  }
  auto record = std::make_shared<TaskRecord>();
  record->host = host;
  // Remembered so that HostOk notices a deactivation even if the object is active again by the
  // next poll.
  record->hostDeactivations = host->gameObject()->deactivationCount();
  record->root = task.Release();
  record->leaf = record->root;
  record->root.promise().record = record.get();
  mTasks.push_back(record);
  // The task may finish within this call, in which case the returned handle is already not
  // running.
  Resume(*record);
  return TaskHandle(record);
}

void TaskRunner::Stop(const TaskHandle& handle) {
  auto record = handle.record().lock();
  if (!record || record->finished) return;
  record->stopRequested = true;
  // A running coroutine must not have its frame destroyed under it; Resume finishes it once
  // control comes back.
  if (!record->running) Finish(*record);
}

void TaskRunner::StopAll(Component* host) {
  for (auto& record : mTasks) {
    if (record->finished || record->host.get() != host) continue;
    record->stopRequested = true;
    if (!record->running) Finish(*record);
  }
}

void TaskRunner::StopEverything() {
  for (auto& record : mTasks) {
    if (!record->finished) {
      record->stopRequested = true;
      if (!record->running) Finish(*record);
    }
  }
  // Erasing during a poll would shift the indices its loop relies on, so that poll compacts
  // afterwards.
  if (!mPolling) Compact();
}

bool TaskRunner::HostOk(const TaskRecord& record) {
  Component* host = record.host.get();
  return host && host->gameObject()->activeInHierarchy() &&
         host->gameObject()->deactivationCount() == record.hostDeactivations;
}

bool TaskRunner::Ready(const TaskRecord& record, int frame, double time) {
  const TaskWait& wait = record.wait;
  // A wait armed in frame 10 is first tested in frame 11, even one of zero seconds.
  if (frame <= wait.armedFrame) return false;  // waits are checked from the next frame on
  switch (wait.kind) {
    case WaitKind::None: return true;
    case WaitKind::Frames: return frame >= wait.untilFrame;
    // Left to PollEndOfFrame, which resumes these in the frame they were armed.
    case WaitKind::EndOfFrame: return false;
    case WaitKind::ScaledUntil: return time >= wait.untilTime;
    case WaitKind::Object: return !wait.object->KeepWaiting();
  }
  return false;
}

void TaskRunner::Resume(TaskRecord& record) {
  record.running = true;
  // Cleared first, because the coroutine arms its next wait during the resume below.
  record.wait = {};
  record.leaf.resume();
  record.running = false;
  if (record.finished || record.stopRequested) Finish(record);
}

void TaskRunner::Finish(TaskRecord& record) {
  if (record.root) {
    // Destroying the root frame destroys the awaited child tasks it holds.
    auto root = std::exchange(record.root, {});
    record.leaf = {};
    root.destroy();
  }
  if (!record.finished) record.finished = true;
  // Counted even if the final awaiter has already set finished, since Compact does nothing while
  // the count is zero.
  ++mFinishedCount;
}

void TaskRunner::Poll(int frame, double time) {
  mPolling = true;
  // The size is fixed up front: tasks started during the loop have already run to their first wait
  // and are left for a later poll.
  for (std::size_t i = 0, n = mTasks.size(); i < n; ++i) {
    TaskRecord& record = *mTasks[i];
    if (record.finished || record.wait.kind == WaitKind::EndOfFrame) {
      // Tasks waiting for the end of the frame are not resumed here, but they still end if their
      // host is gone.
      if (!record.finished && !HostOk(record)) Finish(record);
      continue;
    }
    if (!HostOk(record)) {
      Finish(record);
      continue;
    }
    if (Ready(record, frame, time)) Resume(record);
  }
  mPolling = false;
  Compact();
}

void TaskRunner::PollEndOfFrame(int frame) {
  mPolling = true;
  // Each task gets one visit, so one that awaits EndOfFrame again resumes in the next frame.
  for (std::size_t i = 0, n = mTasks.size(); i < n; ++i) {
    TaskRecord& record = *mTasks[i];
    if (record.finished || record.wait.kind != WaitKind::EndOfFrame || record.wait.armedFrame > frame) continue;
    if (!HostOk(record)) {
      Finish(record);
      continue;
    }
    Resume(record);
  }
  mPolling = false;
  Compact();
}

void TaskRunner::Compact() {
  if (mFinishedCount == 0) return;
  std::erase_if(mTasks, [](const auto& record) { return record->finished; });
  mFinishedCount = 0;
}

std::size_t TaskRunner::runningCount() const {
  return static_cast<std::size_t>(std::count_if(mTasks.begin(), mTasks.end(), [](const auto& r) { return !r->finished; }));
}

TaskHandle StartCoroutine(Component* host, Task task) {
  Runtime* runtime = Runtime::Current();
  if (!runtime) {
    Debug::LogError("StartCoroutine with no frame loop");
    return {};
  }
  return runtime->tasks().Start(host, std::move(task));
}

void StopCoroutine(const TaskHandle& handle) {
  if (Runtime* runtime = Runtime::Current()) runtime->tasks().Stop(handle);
}

void StopAllCoroutines(Component* host) {
  if (Runtime* runtime = Runtime::Current()) runtime->tasks().StopAll(host);
}

}  // namespace engine
