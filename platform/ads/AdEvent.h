#pragma once
// An event of an SDK advert object. The SDK raises it on threads of its own while the game
// subscribes and unsubscribes on the main thread, so the handler list is locked; handlers run
// outside the lock, on the raising thread.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // A token for Unsubscribe.
  int Subscribe(Handler handler) {
    std::lock_guard lock(mLock);
    const int token = ++mLastToken;
    mHandlers.emplace_back(token, std::make_shared<Handler>(std::move(handler)));
    return token;
  }
  void Unsubscribe(int token) {
    std::lock_guard lock(mLock);
    std::erase_if(mHandlers, [token](const auto& entry) { return entry.first == token; });
  }
  std::size_t HandlerCount() const {
    std::lock_guard lock(mLock);
    return mHandlers.size();
  }
  void Raise(Args... args) const {
    std::vector<std::shared_ptr<Handler>> handlers;
    {
      std::lock_guard lock(mLock);
      for (const auto& entry : mHandlers) handlers.push_back(entry.second);
    }
    for (const auto& handler : handlers)
      if (*handler) (*handler)(args...);
  }

 private:
  mutable std::mutex mLock;
  std::vector<std::pair<int, std::shared_ptr<Handler>>> mHandlers;
  int mLastToken = 0;
};

}  // namespace engine
