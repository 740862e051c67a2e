#pragma once
// An account bridge for the shell's suites: the account, login and age are fields the test
// sets; analytics and attribution calls are recorded; a bind finishes when the test says.
#include <string>
#include <vector>

#include "shell/auth/AuthBase.h"

namespace vhtest {

class ScriptedAuth final : public vh::AuthBase {
 public:
  std::string id = "account-1";
  std::string loginType = "Guest";
  std::string bindInfo = "Guest";
  int age = -1;
  // "<event> <properties>" per analytics event, in order.
  std::vector<std::string> traces;
  std::vector<std::string> adjustTokens;
  std::vector<std::string> binds;
  std::vector<std::string> restores;

  // Marks the login as successful (or not).
  void SetLoggedIn(bool loggedIn);
  // Ends the running bind.
  void FinishBind(bool success);
  // Answers the last restore.
  void FinishRestore(std::vector<std::string> productIds);
  void FailRestore(int originalErrorCode);

  void SetLoginType(const std::string& type) override { loginType = type; }
  std::string GetLoginType() override { return loginType; }
  std::string GetId() override { return id; }
  std::string GetKey() override { return "key-1"; }
  std::string GetDeviceId() override { return "device-1"; }
  std::string GetBindInfo() override { return bindInfo; }
  int GetAge() override { return age; }
  void TraceEvent(const std::string& eventName, const std::string& properties) override;
  void AdjustTraceEvent(const std::string& eventName) override { adjustTokens.push_back(eventName); }
  vh::AuthWait BindAccount(const std::string& type) override;
  void CheckRestore(vh::RestoreSuccessFunc success, vh::AuthFailFunc fail, const std::string& throughgo) override;

 private:
  vh::RestoreSuccessFunc mRestoreSuccess;
  vh::AuthFailFunc mRestoreFail;
};

}  // namespace vhtest
