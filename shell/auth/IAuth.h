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
#include "player/pay/PayProductInfo.h"
#include "shell/auth/AuthError.h"
#include "core/events/SocialShareType.h"

namespace vh {

using AuthWait = std::shared_ptr<engine::WaitObject>;
// Receives a game product id.
using PaySuccessFunc = std::function<void(const std::string&)>;
using AuthFailFunc = std::function<void(const AuthError&)>;
// Receives the game product ids a restore re-delivered.
using RestoreSuccessFunc = std::function<void(const std::vector<std::string>&)>;
using ShareSuccessFunc = std::function<void()>;

class IAuth : public IAuthSteps, public IAuthBridge, public IPlayerDevice {
 public:
  AuthWait Initial() override = 0;
  bool IsInitialSuccessed() override = 0;
  // Logs in with the type set by SetLoginType; Error tells a failure.
  virtual AuthWait Login() = 0;
  bool IsLoginSuccessed() override = 0;
  virtual void SetLoginType(const std::string& type) = 0;
  virtual std::string GetLoginType() = 0;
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
  virtual void Buy(const std::string& productId, PaySuccessFunc success, AuthFailFunc fail) = 0;
  // Re-delivers the owned non-consumable and subscription products; throughgo filters them
  // ("nonConsumption", "subscribe", "all" or empty).
  virtual void CheckRestore(RestoreSuccessFunc success, AuthFailFunc fail, const std::string& throughgo) = 0;
  void TraceEvent(const std::string& eventName, const std::string& properties) override = 0;
  virtual void AdjustTraceEvent(const std::string& eventName) = 0;
  virtual void SharePic(const std::string& picPath, SocialShareType type, ShareSuccessFunc success, AuthFailFunc fail) = 0;
  virtual bool LoginAvailable(const std::string& loginType) = 0;
  virtual void Exit() = 0;
  // The per-frame step.
  virtual void Update() = 0;
  AuthWait Logout() override = 0;
  bool IsLogoutSuccessed() override = 0;
  virtual AuthWait BindAccount(const std::string& type) = 0;
  virtual bool IsBindAccountSuccessed() = 0;
  // Reports the player's name, level and rights to the service.
  virtual void UpdatePlayerInfo() = 0;
  virtual std::vector<PayProductInfo>& GetProductInfoList() = 0;
  // The error of the last failed login or bind.
  virtual const AuthError& Error() const = 0;
  virtual int GetAge() = 0;
  // None in this system.
  virtual AuthWait GuestTimeLimit() = 0;
};

}  // namespace vh
