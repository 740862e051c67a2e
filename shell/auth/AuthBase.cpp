/*
 * Supplies the default behaviour of an account bridge: the steps hand out waits on records made in
 * the constructor, and the calls with callbacks at most store what a derived bridge will need.
 * Nothing here finishes a record, so a derived class must do that or the waits stay open.
 */
#include "shell/auth/AuthBase.h"

#include "core/async/WaitForEnumOpt.h"

namespace vh {

AuthBase::AuthBase()
    : mInitial(std::make_shared<InvokeEnumOpt>()),
      mLogin(std::make_shared<InvokeEnumOpt>()),
      mLogout(std::make_shared<InvokeEnumOpt>()),
      mPayInitial(std::make_shared<InvokeEnumOpt>()),
      mBindAccount(std::make_shared<InvokeEnumOpt>()) {}

// Each call makes a fresh wait over the shared record, so several waiters can watch one step.
AuthWait AuthBase::WaitOn(const std::shared_ptr<InvokeEnumOpt>& record) { return std::make_shared<WaitForEnumOpt>(record); }

AuthWait AuthBase::Initial() { return WaitOn(mInitial); }
AuthWait AuthBase::Login() { return WaitOn(mLogin); }

AuthWait AuthBase::InitialPay(PaySuccessFunc paySuccess, AuthFailFunc payFail) {
  mPaySuccessFunc = std::move(paySuccess);
  mPayFailFunc = std::move(payFail);
  return WaitOn(mPayInitial);
}

AuthWait AuthBase::Logout() {
  mLogin->Clear();
  return WaitOn(mLogout);
}

AuthWait AuthBase::BindAccount(const std::string&) { return WaitOn(mBindAccount); }

void AuthBase::Buy(const std::string&, PaySuccessFunc, AuthFailFunc) {}

// The callbacks are not kept here; a derived bridge has to hold them itself.
void AuthBase::CheckRestore(RestoreSuccessFunc, AuthFailFunc, const std::string& throughgo) {
  mCheckRestoreThroughGo = throughgo;
}

void AuthBase::TraceEvent(const std::string&, const std::string&) {}
void AuthBase::AdjustTraceEvent(const std::string&) {}

void AuthBase::SharePic(const std::string&, SocialShareType, ShareSuccessFunc success, AuthFailFunc fail) {
  mShareSuccessFunc = std::move(success);
  mShareFailFunc = std::move(fail);
}

bool AuthBase::LoginAvailable(const std::string&) { return true; }

}  // namespace vh
