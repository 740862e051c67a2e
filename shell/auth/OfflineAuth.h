#pragma once
// The bridge that needs no account service: every step succeeds on its own after a short
// delay, with the account, key and device id of the start-scene settings. Delayed steps run as
// game-time tasks on the account manager's object, so they outlive windows.
#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "shell/auth/AuthBase.h"

namespace vh {

struct OfflineAuthSettings {
  std::string AccountId;
  std::string SessionKey;
  std::string DeviceId;
  // The game product id a restore re-delivers; none when empty.
  std::string RestoreProductId;
};

class OfflineAuth final : public AuthBase {
 public:
  static constexpr float DelayTime = 0.1f;
  static constexpr float RestoreDelayTime = 2.0f;

  OfflineAuth(OfflineAuthSettings settings, engine::Component* host);

  AuthWait Initial() override;
  // Fails (logged) when the settings name no account: a save file must have a name.
  AuthWait Login() override;
  void SetLoginType(const std::string& type) override { mLoginType = type; }
  std::string GetLoginType() override { return mLoginType; }
  std::string GetId() override { return mSettings.AccountId; }
  std::string GetKey() override { return mSettings.SessionKey; }
  std::string GetDeviceId() override { return mSettings.DeviceId; }
  std::string GetBindInfo() override;
  AuthWait InitialPay(PaySuccessFunc paySuccess, AuthFailFunc payFail) override;
  // Delivers the game product id to the payment sink, then to the success callback.
  void Buy(const std::string& productId, PaySuccessFunc success, AuthFailFunc fail) override;
  void CheckRestore(RestoreSuccessFunc success, AuthFailFunc fail, const std::string& throughgo) override;
  void SharePic(const std::string& picPath, SocialShareType type, ShareSuccessFunc success, AuthFailFunc fail) override;
  AuthWait BindAccount(const std::string& type) override;
  AuthWait Logout() override;

 private:
  // Runs the action after the game-time delay (0: the next frame) on the host; at once when
  // there is no host.
  void After(float seconds, std::function<void()> action);

  OfflineAuthSettings mSettings;
  engine::Ref<engine::Component> mHost;
  std::string mLoginType;
};

}  // namespace vh
