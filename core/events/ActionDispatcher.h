#pragma once
// The main-thread task queue. Other threads post parameterless actions; the dispatcher runs
// everything posted since its last frame in its next frame update, in posting order.
//
// The queue itself is static and locked, so PostTask is safe from any thread at any time.
// GetSingleton may make the dispatcher's object and so belongs to the main thread: start-up
// calls it once before any other thread can post.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/object/Component.h"

namespace vh {

class ActionDispatcher final : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kObjectName = "ActionDispatcher";

  // Main thread: makes the dispatcher when there is none and a frame loop runs; without a
  // frame loop answers whatever there is (possibly nothing).
  static ActionDispatcher* GetSingleton();
  // Any thread: the action runs on the main thread in the dispatcher's next frame update.
  static void PostTask(Action action);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static std::atomic<ActionDispatcher*> mThis;
  static std::mutex mPostTasksLock;
  static std::vector<Action> mPostTasks;
};

}  // namespace vh
