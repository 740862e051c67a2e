/*
 * Builds steps that are finished before the caller sees them: a new record replaces the slot's old
 * one, is marked successful, and is shared by the returned wait and the matching query.
 */
#include "shell/auth/LocalAuth.h"

#include "core/async/WaitForEnumOpt.h"

namespace vh {
namespace {

std::shared_ptr<engine::WaitObject> Succeeded(std::shared_ptr<InvokeEnumOpt>& slot) {
  slot = std::make_shared<InvokeEnumOpt>();
  slot->SetFinish(true);
  return std::make_shared<WaitForEnumOpt>(slot);
}

}  // namespace

std::shared_ptr<engine::WaitObject> LocalAuth::Initial() { return Succeeded(mInitial); }
std::shared_ptr<engine::WaitObject> LocalAuth::Logout() { return Succeeded(mLogout); }

}  // namespace vh
