/*
 * Records what the shell asks of the account bridge and lets the test finish binds and restores by
 * hand. SetLoggedIn and BindAccount clear their wait state first, so an earlier result cannot
 * count for the new one.
 */
#include "tests/support/shell/ScriptedAuth.h"

namespace vhtest {

void ScriptedAuth::SetLoggedIn(bool loggedIn) {
  mLogin->Clear();
  if (loggedIn) mLogin->SetFinish(true);
}

void ScriptedAuth::FinishBind(bool success) { mBindAccount->SetFinish(success); }

void ScriptedAuth::TraceEvent(const std::string& eventName, const std::string& properties) {
  traces.push_back(eventName + " " + properties);
}

vh::AuthWait ScriptedAuth::BindAccount(const std::string& type) {
  binds.push_back(type);
  mBindAccount->Clear();
  return WaitOn(mBindAccount);
}

void ScriptedAuth::CheckRestore(vh::RestoreSuccessFunc success, vh::AuthFailFunc fail, const std::string& throughgo) {
  restores.push_back(throughgo);
  mRestoreSuccess = std::move(success);
  mRestoreFail = std::move(fail);
}

void ScriptedAuth::FinishRestore(std::vector<std::string> productIds) {
  // Nothing happens before the first CheckRestore; the callback is kept, so a restore can be
  // answered again.
  if (mRestoreSuccess) mRestoreSuccess(productIds);
}

void ScriptedAuth::FailRestore(int originalErrorCode) {
  if (mRestoreFail) mRestoreFail(vh::AuthError(1, originalErrorCode, "restore failed"));
}

}  // namespace vhtest
