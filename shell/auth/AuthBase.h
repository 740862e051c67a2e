#pragma once
// The bridge's base: every operation's default. Each asynchronous step has one pending
// record, made at construction and never replaced; a step hands out a wait on it without
// clearing it (an implementation clears it where an earlier result must not show), so a wait
// on a record that has ended ends at once with the old result.
#include <memory>
#include <string>
#include <vector>

#include "core/async/InvokeEnumOpt.h"
#include "shell/auth/IAuth.h"

namespace vh {

class AuthBase : public IAuth {
 public:
  AuthBase();

  AuthWait Initial() override;
  AuthWait Login() override;
  AuthWait InitialPay(PaySuccessFunc paySuccess, AuthFailFunc payFail) override;
  // Also clears the login record: nobody is logged in from the start of a log-out on.
  AuthWait Logout() override;
  AuthWait BindAccount(const std::string& type) override;
  bool IsInitialSuccessed() override { return mInitial->Successed(); }
  bool IsLoginSuccessed() override { return mLogin->Successed(); }
  bool IsPayInitSuccessed() override { return mPayInitial->Successed(); }
  bool IsLogoutSuccessed() override { return mLogout->Successed(); }
  bool IsBindAccountSuccessed() override { return mBindAccount->Successed(); }
  bool IsInitialFinished() const { return mInitial->Finished(); }
  bool IsLoginFinished() const { return mLogin->Finished(); }
  bool IsPayFinished() const { return mPayInitial->Finished(); }
  bool IsLogoutFinished() const { return mLogout->Finished(); }
  bool IsBindAccountFinished() const { return mBindAccount->Finished(); }

  void Buy(const std::string& productId, PaySuccessFunc success, AuthFailFunc fail) override;
  void CheckRestore(RestoreSuccessFunc success, AuthFailFunc fail, const std::string& throughgo) override;
  void TraceEvent(const std::string& eventName, const std::string& properties) override;
  void AdjustTraceEvent(const std::string& eventName) override;
  void SharePic(const std::string& picPath, SocialShareType type, ShareSuccessFunc success, AuthFailFunc fail) override;
  bool LoginAvailable(const std::string& loginType) override;
  void Exit() override {}
  void Update() override {}
  void UpdatePlayerInfo() override {}
  std::vector<PayProductInfo>& GetProductInfoList() override { return mProductList; }
  const AuthError& Error() const override { return mError; }
  int GetAge() override { return -1; }
  AuthWait GuestTimeLimit() override { return nullptr; }

 protected:
  static AuthWait WaitOn(const std::shared_ptr<InvokeEnumOpt>& record);

  std::vector<PayProductInfo> mProductList;
  const std::shared_ptr<InvokeEnumOpt> mInitial;
  const std::shared_ptr<InvokeEnumOpt> mLogin;
  const std::shared_ptr<InvokeEnumOpt> mLogout;
  const std::shared_ptr<InvokeEnumOpt> mPayInitial;
  const std::shared_ptr<InvokeEnumOpt> mBindAccount;
  PaySuccessFunc mPaySuccessFunc;
  AuthFailFunc mPayFailFunc;
  ShareSuccessFunc mShareSuccessFunc;
  AuthFailFunc mShareFailFunc;
  std::string mCheckRestoreThroughGo;
  AuthError mError;
};

}  // namespace vh
