#pragma once
// The live bridge over the maker's SDK: each operation becomes calls on the SDK's components,
// and their answers, through the four delegates, finish the pending records. Store ids and
// game product ids are mapped through sheet Table/Pay.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sdk/MorvaleAccount.h"
#include "platform/sdk/MorvaleFacebook.h"
#include "platform/sdk/MorvalePayment.h"
#include "platform/sdk/MorvaleSdk.h"
#include "shell/auth/AuthBase.h"

namespace vh {

class GlobalAndroidMorvaleAuth final : public AuthBase,
                                       public engine::IMorvaleSdkDelegate,
                                       public engine::IMorvaleAccountDelegate,
                                       public engine::IMorvalePaymentDelegate,
                                       public engine::IMorvaleFacebookDelegate {
 public:
  struct Callback {
    PaySuccessFunc SuccessFunc;
    AuthFailFunc FailFunc;
  };
  // The one key of the pending purchases: at most one purchase is pending.
  static constexpr const char* kPurchaseSlot = "1";
  // Real seconds a shared picture may take to load.
  static constexpr double kPictureLoadLimit = 2.0;

  // The host runs the bridge's frame-stepped steps; it is the account manager.
  GlobalAndroidMorvaleAuth(engine::MorvaleSdkSettings settings, engine::Component* host);
  ~GlobalAndroidMorvaleAuth() override;

  AuthWait Initial() override;
  AuthWait Login() override;
  void SetLoginType(const std::string& type) override { mLoginType = type; }
  std::string GetLoginType() override { return mLoginType; }
  std::string GetId() override;
  std::string GetKey() override;
  std::string GetDeviceId() override;
  std::string GetBindInfo() override { return mBindType; }
  AuthWait InitialPay(PaySuccessFunc paySuccess, AuthFailFunc payFail) override;
  void Buy(const std::string& productId, PaySuccessFunc success, AuthFailFunc fail) override;
  void CheckRestore(RestoreSuccessFunc success, AuthFailFunc fail, const std::string& throughgo) override;
  void TraceEvent(const std::string& eventName, const std::string& properties) override;
  void AdjustTraceEvent(const std::string& eventName) override;
  void SharePic(const std::string& picPath, SocialShareType type, ShareSuccessFunc success, AuthFailFunc fail) override;
  bool LoginAvailable(const std::string& loginType) override;
  AuthWait Logout() override;
  AuthWait BindAccount(const std::string& type) override;
  void UpdatePlayerInfo() override;

  void OnSdkInstallSuccess(const std::string& config) override;
  void OnSdkInstallError(const engine::MorvaleError& error) override;
  void OnReceiveNotificationMessage(const std::string& message) override;
  void OnPushNotificationClickBack(const std::string& message) override;
  void OnMorvaleSdkPushRegisterReadyMessage(const std::string& message) override;
  void OnReceiveMarketingMessage(const std::string& message) override;

  void OnLoginSuccess(const engine::MorvaleSession* session) override;
  void OnLoginError(const engine::MorvaleError& error) override;
  void OnLogout(const std::string& message) override;
  void OnBindAccountSuccess(const engine::MorvaleSession* session) override;
  void OnBindAccountError(const engine::MorvaleError& error) override;
  void OnGetBindInfoSuccess(const std::string& bindInfo) override;
  void OnGetBindInfoError(const engine::MorvaleError& error) override;

  void OnInitializeSuccess(const std::vector<engine::MorvaleProduct>* products) override;
  void OnInitializeError(const engine::MorvaleError& error) override;
  void OnPurchaseSuccess(const std::string& productId, const std::string& throughCargo) override;
  void OnPurchaseError(const engine::MorvaleError& error) override;
  void OnCheckOngoingSubscriptOrders(const std::vector<engine::MorvaleSubscriptProduct>* orders) override;

  void OnShareSuccess(const std::string& message) override;
  void OnShareError(const engine::MorvaleError& error) override;

 private:
  // The bind info's error path: the login still succeeds, with an unknown bind type.
  void FinishLoginWithUnknownBind(std::int64_t code);
  void FinishLoginFailed(std::int64_t code);
  // Holds no reference to the bridge across frames but a weak view of its lifetime.
  static engine::Task SharePicture(GlobalAndroidMorvaleAuth* self, std::weak_ptr<bool> alive, std::string picPath);
  // Runs the share failure callback with the error and forgets both share callbacks.
  void FailShare(const AuthError& error);
  void Start(engine::Task task);

  std::optional<engine::MorvaleSession> mSession;
  RestoreSuccessFunc mCheckRestoreSuccessFunc;
  AuthFailFunc mCheckRestoreFailFunc;
  std::string mLoginType;
  std::string mBindType;
  std::map<std::string, Callback> mPayCallbackMap;
  engine::MorvaleSdkSettings mSdkSettings;
  engine::Ref<engine::Component> mHost;
  bool mLoginPending = false;
  bool mBindPending = false;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace vh
