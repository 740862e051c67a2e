#pragma once
// An object pool: Get hands out the oldest waiting item or a new one; nothing is ever dropped.
#include <deque>
#include <functional>
#include <utility>

namespace vh {

template <class T>
class Cache {
 public:
  explicit Cache(std::function<T()> newFunc) : mNewFunc(std::move(newFunc)) {}

  T Get() {
    if (mCache.empty()) return mNewFunc();
    T item = std::move(mCache.front());
    mCache.pop_front();
    return item;
  }

  void Return(T item) { mCache.push_back(std::move(item)); }

 private:
  std::function<T()> mNewFunc;
  std::deque<T> mCache;
};

}  // namespace vh
