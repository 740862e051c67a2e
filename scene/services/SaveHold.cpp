/*
 * Keeps a shared count of living holds; moving a hold passes on its one unit without changing the
 * count.
 */
#include "scene/services/SaveHold.h"

#include <utility>

namespace vh {

SaveHold::SaveHold(const std::shared_ptr<int>& count) : mCount(count) {
  if (count) ++*count;
}

SaveHold::SaveHold(SaveHold&& other) noexcept : mCount(std::exchange(other.mCount, {})) {}

SaveHold& SaveHold::operator=(SaveHold&& other) noexcept {
  if (this != &other) {
    Release();
    mCount = std::exchange(other.mCount, {});
  }
  return *this;
}

SaveHold::~SaveHold() { Release(); }

void SaveHold::Release() {
  if (std::shared_ptr<int> count = mCount.lock()) --*count;
  // Forgetting the count makes a second Release harmless.
  mCount.reset();
}

}  // namespace vh
