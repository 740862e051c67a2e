#pragma once
// The account, store and analytics bridge over the maker's SDK: the one door every caller
// goes through (AuthManager's Auth). Asynchronous steps hand out a wait over their pending
// record; the matching query tells the result once the wait has ended. Operations in slot
// order; the start-up, log-out, account and device steps the lower layers wait for come from
// their seams.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/net/IAuthBridge.h"
#include "core/switch/IAuthSteps.h"
#include "platform/loop/WaitObject.h"
#include "player/data/IPlayerDevice.h"
#include "player/pay/IStoreBridge.h"

namespace vh {

using AuthWait = std::shared_ptr<engine::WaitObject>;

class IAuth : public IAuthSteps, public IAuthBridge, public IPlayerDevice, public IStoreBridge {
 public:
  AuthWait Initial() override = 0;
  bool IsInitialSuccessed() override = 0;
  // Logs in with the type set by SetLoginType; Error tells a failure.
  virtual AuthWait Login() = 0;
  bool IsLoginSuccessed() override = 0;
  virtual void SetLoginType(const std::string& type) = 0;
  std::string GetLoginType() override = 0;
  // Valid once IsLoginSuccessed: the player's user id and the name of the save file.
  std::string GetId() override = 0;
  // Sent to the game server as "sessionKey".
  std::string GetKey() override = 0;
  std::string GetDeviceId() override = 0;
  // Which platform the account is bound to.
  virtual std::string GetBindInfo() = 0;
  // Starts the store and keeps the two payment sinks.
  virtual AuthWait InitialPay(PaySuccessFunc paySuccess, AuthFailFunc payFail) = 0;
  virtual bool IsPayInitSuccessed() = 0;
  void Buy(const std::string& productId, PaySuccessFunc success, AuthFailFunc fail) override = 0;
  void CheckRestore(RestoreSuccessFunc success, AuthFailFunc fail, const std::string& throughgo) override = 0;
  void TraceEvent(const std::string& eventName, const std::string& properties) override = 0;
  virtual void AdjustTraceEvent(const std::string& eventName) = 0;
  void SharePic(const std::string& picPath, SocialShareType type, ShareSuccessFunc success, AuthFailFunc fail) override = 0;
  bool LoginAvailable(const std::string& loginType) override = 0;
  virtual void Exit() = 0;
  // The per-frame step.
  virtual void Update() = 0;
  AuthWait Logout() override = 0;
  bool IsLogoutSuccessed() override = 0;
  virtual AuthWait BindAccount(const std::string& type) = 0;
  virtual bool IsBindAccountSuccessed() = 0;
  // Reports the player's name, level and rights to the service.
  virtual void UpdatePlayerInfo() = 0;
  std::vector<PayProductInfo>& GetProductInfoList() override = 0;
  // The error of the last failed login or bind.
  virtual const AuthError& Error() const = 0;
  virtual int GetAge() = 0;
  // None in this system.
  virtual AuthWait GuestTimeLimit() = 0;
};

}  // namespace vh
