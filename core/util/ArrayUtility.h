#pragma once
// Copies of an array with one element inserted or removed. A position outside the array is
// logged and the copy is left unchanged.
#include <string>
#include <vector>

#include "platform/log/Debug.h"

namespace vh {

class ArrayUtility {
 public:
  // item goes before position id; id may equal the length.
  template <class T>
  static std::vector<T> Insert(const std::vector<T>& array, int id, T item) {
    std::vector<T> copy = array;
    if (id < 0 || static_cast<std::size_t>(id) > array.size()) {
      LogBadIndex("Insert", id, array.size());
      return copy;
    }
    copy.insert(copy.begin() + id, std::move(item));
    return copy;
  }

  template <class T>
  static std::vector<T> Delete(const std::vector<T>& array, int id) {
    std::vector<T> copy = array;
    if (id < 0 || static_cast<std::size_t>(id) >= array.size()) {
      LogBadIndex("Delete", id, array.size());
      return copy;
    }
    copy.erase(copy.begin() + id);
    return copy;
  }

 private:
  static void LogBadIndex(const char* operation, int id, std::size_t length) {
    engine::Debug::LogError(std::string("ArrayUtility.") + operation + " position " + std::to_string(id) +
                            " is outside an array of " + std::to_string(length));
  }
};

}  // namespace vh
