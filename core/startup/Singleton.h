#pragma once
// Single-instance component base: the most recently constructed T is the one GetSingleton
// returns. The slot is a weak handle, so it reads empty once that instance is destroyed.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

template <class T>
class Singleton : public engine::Component {
 public:
  Singleton() { Slot().Reset(static_cast<T*>(this)); }

  static T* GetSingleton() { return Slot().get(); }
  static void ReleaseSingleton() { Slot().Reset(); }

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> slot;
    return slot;
  }
};

}  // namespace vh
