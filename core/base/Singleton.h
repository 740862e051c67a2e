#pragma once
// Single-instance component base: the most recently constructed T is the one GetSingleton
// returns. The slot is weak, so it reads empty once that instance is destroyed.
#include <memory>

#include "platform/object/Component.h"

namespace vh {

template <class T>
class Singleton : public engine::Component {
 public:
  // The slot keeps the base pointer: T is not constructed yet, so it is cast only when read.
  Singleton() { Slot() = {this, AliveToken()}; }

  static T* GetSingleton() {
    const Entry& entry = Slot();
    return entry.instance && *entry.alive ? static_cast<T*>(entry.instance) : nullptr;
  }
  static void ReleaseSingleton() { Slot() = {}; }

 private:
  struct Entry {
    Singleton* instance = nullptr;
    std::shared_ptr<bool> alive;
  };
  static Entry& Slot() {
    static Entry slot;
    return slot;
  }
};

}  // namespace vh
