/*
 * Queues actions from any thread and runs them in Update on the component that mThis points to.
 * The queue is static, so actions posted before GetSingleton has made that component wait for its
 * first Update. Destroying the current component empties the queue without running it.
 */
#include "core/events/ActionDispatcher.h"

#include <exception>
#include <string>

#include "platform/log/Debug.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace vh {

std::atomic<ActionDispatcher*> ActionDispatcher::mThis{nullptr};
std::mutex ActionDispatcher::mPostTasksLock;
std::vector<ActionDispatcher::Action> ActionDispatcher::mPostTasks;

ActionDispatcher* ActionDispatcher::GetSingleton() {
  if (ActionDispatcher* current = mThis.load()) return current;
  if (!engine::Runtime::Current()) return nullptr;
  auto* object = engine::GameObject::Create(kObjectName);
  auto* dispatcher = object->AddComponent<ActionDispatcher>();
  mThis.store(dispatcher);
  return dispatcher;
}

void ActionDispatcher::PostTask(Action action) {
  if (!action) return;
  std::lock_guard lock(mPostTasksLock);
  mPostTasks.push_back(std::move(action));
}

void ActionDispatcher::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void ActionDispatcher::Update() {
  if (mThis.load() != this) return;
  std::vector<Action> executing;
  {
    std::lock_guard lock(mPostTasksLock);
    // The swap keeps the lock short and leaves an empty queue for new posts.
    executing.swap(mPostTasks);
  }
  // Run outside the lock: an action may post again, and that lands in the next frame.
  for (const Action& action : executing) {
    // Caught per action, so one that throws does not stop those after it.
    try {
      action();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("ActionDispatcher: ") + e.what());
    } catch (...) {
      engine::Debug::LogError("ActionDispatcher: unknown exception");
    }
  }
}

void ActionDispatcher::OnDestroy() {
  // A copy, because a failed exchange overwrites it; only the current dispatcher goes on to clear
  // the queue.
  ActionDispatcher* self = this;
  if (!mThis.compare_exchange_strong(self, nullptr)) return;
  std::lock_guard lock(mPostTasksLock);
  mPostTasks.clear();
}

}  // namespace vh
