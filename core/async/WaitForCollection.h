#pragma once
// Processes the elements of a collection across frames: the predicate answers true to go on
// with the next element in the same frame, false to stop until the next frame.
#include <functional>
#include <utility>
#include <vector>

#include "platform/loop/WaitObject.h"

namespace vh {

template <class T>
class WaitForCollection final : public engine::WaitObject {
 public:
  WaitForCollection(std::vector<T> elements, std::function<bool(const T&)> process)
      : mElements(std::move(elements)), mProcess(std::move(process)) {}

  bool KeepWaiting() override {
    while (mNext < mElements.size()) {
      const T& element = mElements[mNext++];
      if (mProcess && !mProcess(element)) return true;
    }
    return false;
  }

 private:
  std::vector<T> mElements;
  std::size_t mNext = 0;
  std::function<bool(const T&)> mProcess;
};

}  // namespace vh
