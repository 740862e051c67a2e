/*
 * Collects one uninstall function per service type, so that one call can clear them all.
 */
#include "core/switch/ServiceProvider.h"

#include <vector>

namespace vh {
namespace {

std::vector<void (*)()>& Slots() {
  static std::vector<void (*)()> slots;
  return slots;
}

}  // namespace

void detail::RememberProviderSlot(void (*uninstall)()) { Slots().push_back(uninstall); }

// The list is kept: Install remembers a type only once, so a later provider relies on the old
// entry.
void UninstallServiceProviders() {
  for (void (*uninstall)() : Slots()) uninstall();
}

}  // namespace vh
