#pragma once
// How the core reaches a service of a higher subsystem: the higher one installs a provider at
// start-up, and the core asks it whenever it needs the service (null when none is in force).
#include <functional>
#include <utility>

namespace vh {

// Removes every provider installed so far, at the end of a run, so that none outlives what it
// hands out.
void UninstallServiceProviders();

namespace detail {
void RememberProviderSlot(void (*uninstall)());
}

template <class T>
class ServiceProvider {
 public:
  using Provider = std::function<T*()>;

  static void Install(Provider provider) {
    static const bool remembered = (detail::RememberProviderSlot(&Uninstall), true);
    (void)remembered;
    Slot() = std::move(provider);
  }
  static void Uninstall() { Slot() = nullptr; }
  static T* Get() { return Slot() ? Slot()() : nullptr; }

 private:
  static Provider& Slot() {
    static Provider slot;
    return slot;
  }
};

}  // namespace vh
