/*
 * Holds the one installed SDK in a function-local static, created at first use; Current lends a
 * pointer without ownership, null until Install has run.
 */
#include "platform/sdk/INativeSdk.h"

namespace engine {
namespace {

std::shared_ptr<INativeSdk>& Installed() {
  static std::shared_ptr<INativeSdk> sdk;
  return sdk;
}

}  // namespace

void INativeSdk::Install(std::shared_ptr<INativeSdk> sdk) { Installed() = std::move(sdk); }
INativeSdk* INativeSdk::Current() { return Installed().get(); }

}  // namespace engine
