/*
 * Links nested coroutines into one chain and records what the chain is waiting for. The root and
 * the tasks it awaits share one TaskRecord, whose leaf names the coroutine to resume next.
 * Awaiting a child moves the leaf down, and finishing it moves the leaf back up. Built-in waits
 * fill in the record before the coroutine suspends, and TaskRunner later tests them.
 */
#include "platform/loop/Task.h"

#include <string>

#include "platform/log/Debug.h"
#include "platform/loop/Runtime.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/Time.h"

namespace engine {

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (mHandle) mHandle.destroy();
    mHandle = std::exchange(other.mHandle, {});
  }
  return *this;
}

Task::~Task() {
  if (mHandle) mHandle.destroy();
}

std::coroutine_handle<> Task::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  auto& child = mHandle.promise();
  child.record = parent.promise().record;
  child.continuation = parent;
  if (child.record) child.record->leaf = mHandle;
  // Returning the handle starts the child at once, within the same resume call.
  return mHandle;
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  auto& promise = self.promise();
  TaskRecord* record = promise.record;
  // After a stop request the parent is not resumed; control drops back to TaskRunner::Resume,
  // which destroys the chain.
  if (promise.continuation && record && !record->stopRequested) {
    record->leaf = promise.continuation;
    return promise.continuation;
  }
  // Only the root has no continuation, so a finished child does not mark the whole chain finished.
  if (record && !promise.continuation) record->finished = true;
  return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(e.what());
  } catch (...) {
    Debug::LogException("unknown exception in a task");
  }
  // A failing part ends the whole chain.
  if (record) record->stopRequested = true;
}

Task::promise_type::SuspendAwaiter Task::promise_type::Arm(TaskWait wait) {
  // Without a record nobody would resume the coroutine, so the wait counts as already over.
  if (!record) return {true};
  wait.armedFrame = Time::frameCount();
  record->wait = wait;
  return {false};
}

Task::promise_type::SuspendAwaiter Task::promise_type::await_transform(NextFrame) {
  // Armed in frame 10, this becomes ready in frame 11.
  return Arm({WaitKind::Frames, Time::frameCount() + 1});
}

Task::promise_type::SuspendAwaiter Task::promise_type::await_transform(WaitFrames wait) {
  // A count of zero or less carries on without suspending.
  if (wait.count <= 0) return {true};
  return Arm({WaitKind::Frames, Time::frameCount() + wait.count});
}

Task::promise_type::SuspendAwaiter Task::promise_type::await_transform(EndOfFrame) {
  return Arm({WaitKind::EndOfFrame});
}

Task::promise_type::SuspendAwaiter Task::promise_type::await_transform(WaitForSeconds wait) {
  return Arm({WaitKind::ScaledUntil, 0, Time::time() + static_cast<double>(wait.seconds)});
}

void Task::promise_type::ArmObject(WaitObject* object) {
  if (!record) return;
  TaskWait wait{WaitKind::Object};
  // The pointer stays valid because the awaiter holding the object, or a pointer to it, lives in
  // the suspended frame.
  wait.object = object;
  wait.armedFrame = Time::frameCount();
  record->wait = wait;
}

}  // namespace engine
