#pragma once
// How the core reaches a service of a higher subsystem: the higher one installs a provider at
// start-up, and the core asks it whenever it needs the service (null when none is in force).
#include <functional>
#include <utility>

namespace vh {

template <class T>
class ServiceProvider {
 public:
  using Provider = std::function<T*()>;

  static void Install(Provider provider) { Slot() = std::move(provider); }
  static T* Get() { return Slot() ? Slot()() : nullptr; }

 private:
  static Provider& Slot() {
    static Provider slot;
    return slot;
  }
};

}  // namespace vh
