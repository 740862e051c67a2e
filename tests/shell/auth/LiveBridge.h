#pragma once
// The live bridge installed on the account manager of an AuthTestWorld, with steps that run
// the SDK's answers the way the native side gives them.
#include <string>

#include "shell/auth/GlobalAndroidMorvaleAuth.h"
#include "tests/shell/auth/AuthTestWorld.h"

namespace vhtest {

inline constexpr const char* kScriptedSessionKey = "sess-7d2f0c91b8e4";

inline std::string SessionPayload(const std::string& mrid = "mr-1001", const std::string& key = kScriptedSessionKey) {
  return "{\"mrid\":\"" + mrid + "\",\"session_key\":\"" + key + "\",\"account_type\":\"express\",\"expire_on\":1900000000}";
}

class LiveBridge {
 public:
  LiveBridge() {
    auto bridge = std::make_unique<vh::GlobalAndroidMorvaleAuth>(engine::MorvaleSdkSettings{false, "game-id", "game-key"},
                                                                 world.manager);
    auth = bridge.get();
    world.manager->SetAuth(std::move(bridge));
  }

  void Step(int frames = 1) { world.net.game.StepFrames(frames); }
  // The service starts.
  void Start() {
    world.sdk->Script("install", "OnMorvaleSdkInstallSuccess", "{}");
    auth->Initial();
    Step();
  }
  // A login answered with the session and then the bind info.
  void LogIn(const std::string& session = SessionPayload(), const std::string& bindInfo = "{\"platform_ids\":[]}") {
    world.sdk->Script("login", "OnAccountLoginSuccess", session);
    world.sdk->Script("getBindSocialInfo", "OnAccountGetBindInfoSucess", bindInfo);
    auth->Login();
    Step(2);
  }
  // The store starts through its product list.
  void StartStore(vh::PaySuccessFunc sink, vh::AuthFailFunc failSink = nullptr) {
    world.sdk->Script("startHelper", "OnPaymentInitializeSuccess", "[]");
    auth->InitialPay(std::move(sink), std::move(failSink));
    Step();
  }

  AuthTestWorld world;
  vh::GlobalAndroidMorvaleAuth* auth = nullptr;
};

}  // namespace vhtest
