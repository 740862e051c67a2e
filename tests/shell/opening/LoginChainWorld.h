#pragma once
// The opening window over the demo template with the whole login chain behind it: the offline
// bridge (or the live one over a scripted native side), the current player over small tables,
// and a game-server client whose replies the scripted transport gives.
#include <memory>
#include <string>
#include <vector>

#include "core/events/FollowBase.h"
#include "core/net/GameServer.h"
#include "shell/auth/AuthManager.h"
#include "shell/opening/GlobalOpeningWindow.h"
#include "shell/opening/OpeningWindow.h"
#include "tests/shell/opening/OpeningWorld.h"
#include "tests/support/player/PlayerTestWorld.h"
#include "tests/support/sdk/FakeNativeSdk.h"
#include "ui/windows/MsgBox.h"

namespace vhtest {

inline constexpr const char* kOfflineAccount = "offline-account-7";

// Records whether the player was online when the opening window said it was ready.
class OpeningFollow final : public vh::FollowBase {
 public:
  std::vector<bool> onlineAtOpening;
  void OnOpeningWindow() override;
};

class LoginChainWorld {
 public:
  LoginChainWorld();
  ~LoginChainWorld();
  LoginChainWorld(const LoginChainWorld&) = delete;
  LoginChainWorld& operator=(const LoginChainWorld&) = delete;

  // Replaces the offline bridge with the live one over a scripted native side that has started.
  void UseLiveBridge();
  // Opens the opening window with its two start flags.
  vh::GlobalOpeningWindow* Open(bool sdkStarted = true, bool globalResLoaded = true);
  // Opens the mainland edition's opening window.
  vh::OpeningWindow* OpenMainland();
  // Answers the next game-server login with this error id ("0": success) or, when `netError`
  // is set, fails it in transport.
  void ScriptLogin(const std::string& errorId, const std::string& netError = "");
  int LoginRequests() const;
  // Steps frames until the window is ready, at most the given game seconds; true when it is.
  bool StepUntilReady(double seconds = 15.0);
  // One frame; message boxes that opened are noted.
  void Step();
  void StepSeconds(double seconds);

  // The text ids of the message boxes opened so far, in order.
  std::vector<int> messageBoxes;

  OpeningWorld opening;
  PlayerTestWorld players;
  vh::AuthManager* auth = nullptr;
  vh::GameServer* server = nullptr;
  std::shared_ptr<OpeningFollow> follow = std::make_shared<OpeningFollow>();
  std::shared_ptr<FakeNativeSdk> sdk;
  // The window StepUntilReady waits for.
  vh::OpeningWindowBase* window = nullptr;

 private:
  std::vector<engine::Ref<vh::MsgBox>> mSeenBoxes;
};

}  // namespace vhtest
