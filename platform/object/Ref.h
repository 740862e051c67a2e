#pragma once
// Weak handle to an engine object (or an interface of one): reads as null once it is destroyed.
#include <cassert>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/object/Object.h"

namespace engine {

// Thrown (in a build without assertions) when a handle to a destroyed object is dereferenced;
// the hook that did it is ended and the frame goes on.
class DeadReferenceError : public std::logic_error {
 public:
  DeadReferenceError() : std::logic_error("dereferenced a handle to a destroyed object") {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads like a null pointer
  Ref(T* target) { Reset(target); }  // NOLINT: made from a pointer like the engine's references
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : mTarget(other.mTarget), mAlive(other.mAlive) {}  // NOLINT

  T* get() const { return mAlive && *mAlive ? mTarget : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const {
    T* target = get();
    assert(target && "dereferenced a handle to a destroyed object");
    if (!target) throw DeadReferenceError();
    return *target;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  void Reset(T* target = nullptr) {
    mTarget = target;
    mAlive.reset();
    if (!target) return;
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = target;
    } else {
      object = dynamic_cast<const Object*>(target);
    }
    if (object) mAlive = object->AliveToken();
    else mTarget = nullptr;  // only engine objects can be watched
  }

 private:
  template <class U>
  friend class Ref;
  T* mTarget = nullptr;
  std::shared_ptr<bool> mAlive;
};

}  // namespace engine
