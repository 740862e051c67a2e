/*
 * Starts the SDK, sends analytics and user info, and drives the delivery of answers for the
 * components on its object. Awake makes the first instance the active one and adds the others;
 * Update then hands out waiting answers. Install needs a delegate, and its result arrives later
 * through ReceiveMessage.
 */
#include "platform/sdk/MorvaleSdk.h"

#include "platform/object/World.h"
#include "platform/sdk/MorvaleFacebook.h"
#include "platform/sdk/MorvaleNaver.h"
#include "platform/sdk/MorvalePayment.h"
#include "platform/sdk/MorvaleUtils.h"

namespace engine {

void MorvaleSdk::Awake() {
  // Must run first: the base claims Instance when it is free, and the next check depends on that.
  MorvaleComponent::Awake();
  // A later copy stops here, so it adds no second set of components and is not kept across screen
  // changes.
  if (Instance() != this) return;
  DontDestroyOnLoad(gameObject());
  // All are added to this same object, so each component that registers for answers gives the same
  // object name.
  gameObject()->AddComponent<MorvaleUtils>();
  gameObject()->AddComponent<MorvalePayment>();
  gameObject()->AddComponent<MorvaleFacebook>();
  gameObject()->AddComponent<MorvaleNaver>();
}

void MorvaleSdk::Update() {
  // Deliver empties one shared queue, so only the active instance drives it.
  if (Instance() == this) NativeAnswers::Deliver();
}

bool MorvaleSdk::ReceiveMessage(std::string_view name, const std::any& arg) {
  IDelegate* target = GetDelegate();
  const std::string text = Payload(arg);
  if (name == "OnMorvaleSdkInstallSuccess") {
    if (target) target->OnSdkInstallSuccess(text);
  } else if (name == "OnMorvaleSdkInstallError") {
    MorvaleError error = MorvaleError::Parse(text);
    if (target) target->OnSdkInstallError(error);
  } else if (name == "OnMorvaleSdkReceiveNotificationMessage") {
    if (target) target->OnReceiveNotificationMessage(text);
  } else if (name == "OnMorvaleSdkPushNotificationClickBack") {
    if (target) target->OnPushNotificationClickBack(text);
  } else if (name == "OnMorvaleSdkPushRegisterReadyMessage") {
    if (target) target->OnMorvaleSdkPushRegisterReadyMessage(text);
  } else if (name == "OnMorvaleSdkReceiveMarketingMessage") {
    if (target) target->OnReceiveMarketingMessage(text);
  } else {
    return false;
  }
  return true;
}

void MorvaleSdk::Install(const MorvaleSdkSettings& settings) {
  const std::string environment = settings.Production ? "production" : "sandbox";
  Debug::Log("Environment: " + environment);
  // The result of the install reaches the game only through the delegate, so nothing is sent
  // without one.
  if (!GetDelegate()) {
    Debug::LogError("[mrsdk] Please call MorvaleSdk.SetDelegate() first.");
    return;
  }
  // The arguments are positional: environment, game id, game key.
  CallNative("install", {environment, settings.GameId, settings.GameKey});
}

void MorvaleSdk::startGameServer() { CallNative("startGameServer"); }

void MorvaleSdk::LogUserInfoUpdate(const std::string& serverId, const std::string& userId, const std::string& userName,
                                   const std::string& userLevel, const std::string& userVipLevel, bool isPaidUser) {
  CallNative("logUserInfoUpdate", {serverId, userId, userName, userLevel, userVipLevel, isPaidUser});
}

void MorvaleSdk::TraceData(const std::string& eventName, const std::string& paramJson, MorvaleDataChannelType channels) {
  if (eventName.empty()) {
    Debug::LogError("TraceData eventName is null");
    return;
  }
  // The flags go out as one number: FACEBOOK | BI is 1 | 4, sent as 5. ALL_NOINCLUDE_ADJUST is
  // sent as -1, and since all its bits are set, combining it with another flag still gives -1.
  CallNative("traceData", {eventName, paramJson, static_cast<std::int64_t>(channels)});
}

}  // namespace engine
