#pragma once
// Owns the one live account bridge, drives it every frame and answers the product lookups of
// sheet Table/Pay. The bridge is chosen at start-up from this component's start-scene values.
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "shell/auth/AuthLoginTypes.h"
#include "shell/auth/IAuth.h"

namespace engine {
class JsonData;
}

namespace vh {

inline constexpr const char* kOfflineBridge = "Offline";
inline constexpr const char* kLiveBridge = "Live";

class AuthManager : public Singleton<AuthManager>, public IManagerBase {
 public:
  static constexpr const char* LoginType = kLoginTypeKey;
  static constexpr const char* PayKey = "GooglePayId";
  static constexpr const char* WeiXinLogin = kWeiXinLogin;
  static constexpr const char* AppleLogin = kAppleLogin;
  static constexpr const char* FacebookLogin = kFacebookLogin;
  static constexpr const char* GoogleLogin = kGoogleLogin;
  static constexpr const char* GuestLogin = kGuestLogin;
  static constexpr const char* EMailLogin = kEMailLogin;
  static constexpr const char* NoneLogin = kNoneLogin;
  static constexpr const char* UnknownLogin = kUnknownLogin;

  // Values of the start scene. Which bridge: "Offline" (Linux builds and tests) or "Live".
  std::string AuthBridge = kOfflineBridge;
  // The offline bridge's account.
  std::string OfflineAccountId;
  std::string OfflineSessionKey;
  std::string OfflineDeviceId;
  // The game product id the offline restore re-delivers; none when empty.
  std::string OfflineRestoreProductId;
  // The maker SDK's settings; secrets that live in the start scene only.
  bool SdkProduction = false;
  std::string SdkGameId;
  std::string SdkGameKey;

  ~AuthManager() override;

  void Initial() override;
  void Release() override {}
  void Update() override;

  IAuth* Auth() const { return mAuth.get(); }
  // The live bridge of the manager in force; null before one started.
  static IAuth* Current();
  void SetAuth(std::unique_ptr<IAuth> auth) { mAuth = std::move(auth); }
  void SetOfflineAuth();

  static std::string GetProductId(const std::string& payId);
  static std::string GetPayId(const std::string& productId);
  static const engine::JsonData* GetProductJsonData(const std::string& productId);
  static const engine::JsonData* GetProduct(const std::string& payId);
  static std::uint32_t GetPrice(const std::string& productId);

 private:
  std::unique_ptr<IAuth> mAuth;
};

}  // namespace vh
