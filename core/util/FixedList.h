#pragma once
// Most recent entries first; beyond its size the oldest is dropped.
#include <cstdint>
#include <deque>
#include <utility>

namespace vh {

template <class T>
class FixedList {
 public:
  explicit FixedList(std::uint32_t size) : mSize(size) {}

  void Add(T item) {
    mData.push_front(std::move(item));
    if (mData.size() > mSize) mData.pop_back();
  }

  // Removes and answers the most recent entry; a default value when the list is empty.
  T Get() {
    if (mData.empty()) return T{};
    T item = std::move(mData.front());
    mData.pop_front();
    return item;
  }

  int Count() const { return static_cast<int>(mData.size()); }
  void Clear() { mData.clear(); }

 private:
  std::deque<T> mData;
  std::uint32_t mSize;
};

}  // namespace vh
