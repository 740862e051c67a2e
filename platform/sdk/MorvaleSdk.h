#pragma once
// The maker SDK's core component: start-up, analytics and user info. It lives across screen
// changes, adds the other components to its own object, and hands the native answers to
// their objects once a frame.
#include <string>

#include "platform/sdk/MorvaleComponent.h"
#include "platform/sdk/MorvaleDataChannelType.h"
#include "platform/sdk/MorvaleError.h"

namespace engine {

class IMorvaleSdkDelegate {
 public:
  virtual ~IMorvaleSdkDelegate() = default;
  virtual void OnSdkInstallSuccess(const std::string& config) = 0;
  virtual void OnSdkInstallError(const MorvaleError& error) = 0;
  virtual void OnReceiveNotificationMessage(const std::string& message) = 0;
  virtual void OnPushNotificationClickBack(const std::string& message) = 0;
  virtual void OnMorvaleSdkPushRegisterReadyMessage(const std::string& message) = 0;
  virtual void OnReceiveMarketingMessage(const std::string& message) = 0;
};

// The SDK's settings: start-scene values, never code.
struct MorvaleSdkSettings {
  bool Production = false;
  std::string GameId;
  std::string GameKey;
};

class MorvaleSdk final : public MorvaleComponent<MorvaleSdk, IMorvaleSdkDelegate> {
 public:
  using IDelegate = IMorvaleSdkDelegate;
  static constexpr const char* kClassName = "MorvaleSdk";

  void Awake() override;
  void Update() override;
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;

  // Refused (logged) without a delegate; the game id and key travel with the environment.
  static void Install(const MorvaleSdkSettings& settings);
  static void startGameServer();
  static void LogUserInfoUpdate(const std::string& serverId, const std::string& userId, const std::string& userName,
                                const std::string& userLevel, const std::string& userVipLevel, bool isPaidUser);
  static void TraceData(const std::string& eventName, const std::string& paramJson, MorvaleDataChannelType channels);
};

}  // namespace engine
