#pragma once
// A ring buffer of the latest entries: when more are pending than it holds, the oldest go.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace vh {

template <class T>
class CircleCache {
 public:
  // A size below 1 would leave no slot to write to; it holds one entry then.
  CircleCache(T empty, int cacheSize)
      : mEmpty(std::move(empty)), mBuffer(static_cast<std::size_t>(std::max(cacheSize, 1))) {}

  void Add(T content) {
    mBuffer[Slot(mIndex)] = std::move(content);
    ++mIndex;
    const auto size = static_cast<std::int64_t>(mBuffer.size());
    if (mIndex - mDirty > size) mDirty = mIndex - size;
  }

  bool HasContent() const { return mIndex != mDirty; }

  // The oldest pending entry, or the empty value.
  T Get() {
    if (!HasContent()) return mEmpty;
    return mBuffer[Slot(mDirty++)];
  }

  int Count() const { return static_cast<int>(mIndex - mDirty); }

 private:
  std::size_t Slot(std::int64_t number) const { return static_cast<std::size_t>(number % static_cast<std::int64_t>(mBuffer.size())); }

  T mEmpty;
  std::vector<T> mBuffer;
  std::int64_t mIndex = 0;  // entries ever added
  std::int64_t mDirty = 0;  // entries consumed or dropped
};

}  // namespace vh
