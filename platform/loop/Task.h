#pragma once
// Frame-stepped tasks: C++20 coroutines hosted on a component.
//
//   engine::Task Blink(Image* image) {
//     co_await engine::WaitForSeconds{0.5f};
//     co_await someWaitObject;      // any WaitObject, polled once per frame
//     co_await Fade(image);         // another task, run to its end
//   }
//   engine::StartCoroutine(this, Blink(image));
//
// A task runs at once up to its first wait; waits are checked from the next frame on. It
// stops when its host component is destroyed or the host's object is deactivated.
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/loop/WaitObject.h"

namespace engine {

struct TaskRecord;

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) : mHandle(handle) {}
  Task(Task&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  explicit operator bool() const { return static_cast<bool>(mHandle); }
  Handle Release() { return std::exchange(mHandle, {}); }

  // Awaiting a task runs it inside the awaiting one.
  bool await_ready() const noexcept { return !mHandle || mHandle.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle mHandle;
};

enum class WaitKind { None, Frames, EndOfFrame, ScaledUntil, Object };

struct TaskWait {
  WaitKind kind = WaitKind::None;
  int untilFrame = 0;
  double untilTime = 0.0;
  WaitObject* object = nullptr;
  int armedFrame = 0;
};

struct Task::promise_type {
  TaskRecord* record = nullptr;
  std::coroutine_handle<promise_type> continuation;

  Task get_return_object() { return Task(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  // Built-in waits.
  struct SuspendAwaiter {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) noexcept {}
    void await_resume() const noexcept {}
  };
  SuspendAwaiter await_transform(NextFrame);
  SuspendAwaiter await_transform(WaitFrames wait);
  SuspendAwaiter await_transform(EndOfFrame);
  SuspendAwaiter await_transform(WaitForSeconds wait);

  // Wait objects: held by the awaiter, which lives in the coroutine frame until resumption.
  template <class W>
  struct ObjectAwaiter {
    W wait;
    promise_type* promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept { promise->ArmObject(&Target()); }
    void await_resume() const noexcept {}
    WaitObject& Target() {
      if constexpr (std::is_pointer_v<W>) return *wait;
      else if constexpr (requires { wait.get(); }) return *wait.get();
      else return wait;
    }
  };
  template <class W>
    requires std::is_base_of_v<WaitObject, std::remove_cvref_t<W>>
  auto await_transform(W&& wait) {
    if constexpr (std::is_lvalue_reference_v<W>) {
      return ObjectAwaiter<std::remove_reference_t<W>*>{&wait, this};
    } else {
      return ObjectAwaiter<std::remove_cvref_t<W>>{std::move(wait), this};
    }
  }
  template <class W>
    requires std::is_base_of_v<WaitObject, W>
  auto await_transform(std::shared_ptr<W> wait) {
    return ObjectAwaiter<std::shared_ptr<W>>{std::move(wait), this};
  }
  Task&& await_transform(Task&& task) { return std::move(task); }

  void ArmObject(WaitObject* object);
  SuspendAwaiter Arm(TaskWait wait);
};

}  // namespace engine
