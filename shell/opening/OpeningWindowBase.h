#pragma once
// What both opening windows share: the background and music, the failed-start boxes, the
// update notices, the stored login type or the login buttons, the login chain (account login,
// the player's start-up, the store, the game-server login with retries or offline play, the
// load of the player record), the start prompt and its tap, and the quit box. The edition's
// window says which buttons it has and how a few steps differ.
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "player/login/ServerVerData.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class AuthError;
class IAuth;

inline constexpr int kStartPromptTextId = 1040;
inline constexpr int kQuitTextId = 1115;
inline constexpr int kSdkFailedTextId = 1128;
inline constexpr int kGlobalResFailedTextId = 1129;
inline constexpr int kAccountLoginFailedTextId = 1131;
inline constexpr int kPlayOfflineTextId = 1137;
inline constexpr const char* kFailedLoginAuth = "FailedLoginAuth";
// Game-server login requests in all: the first and two retries.
inline constexpr int kGameServerLoginTries = 3;

class OpeningWindowBase : public WindowBase {
 public:
  // Values of the window's template.
  std::vector<std::string> OpeningRes;
  float NetErrorRetryTime = 3.0f;
  engine::Ref<engine::GameObject> OpeningBackground;
  engine::Ref<DynamicEventGameObject> Background;
  // Index into the global clip list; -1 for none.
  int BGM = -1;
  engine::Ref<DynamicEventGameObject> GuestButton;
  engine::Ref<DynamicEventGameObject> AppleButton;
  engine::Ref<LanguageTextBox> ClickToStart;

  // [bool: the account service started, bool: the global resources were loaded]
  bool OnCreated(const WindowParams& param) override;
  // The quit box, once at a time.
  void OnBackClick() override;

  // The login buttons shown or hidden; the start text shows exactly when they do not.
  virtual void ShowLoginButton(bool show) = 0;
  // The update notices; false stops the window's start.
  bool CheckUpdate();
  void WaitForUserChooseLogin() { ShowLoginButton(true); }
  // Stops the music and destroys the window.
  void DestroyMyself();

  bool SdkStarted() const { return mSdkStarted; }
  bool GlobalResLoaded() const { return mGlobalResLoaded; }
  // A login task is running or has succeeded.
  bool WaitForLogin() const { return mWaitForLogin; }
  // The start prompt is bound.
  bool Ready() const { return mReady; }

 protected:
  static void SetVisible(engine::Component* component, bool visible);
  // A login button: ignored while a login runs.
  void StartLogin(const std::string& type);
  void BindButton(DynamicEventGameObject* button, void (OpeningWindowBase::*handler)(engine::PointerEventData&));
  void OnGuestClick(engine::PointerEventData&);
  void OnAppleClick(engine::PointerEventData&);

  virtual void BindLoginButtons() = 0;
  // A failed account login that is not quiet.
  virtual void ShowAccountLoginFailed(const AuthError& error) = 0;
  virtual const char* PayInitialFailedLog() const = 0;
  // The bind info becomes the stored login type before the game-server login.
  virtual bool StoresBindInfo() const = 0;
  // The restore checks at the start prompt and at its tap.
  virtual bool ChecksRestore() const = 0;
  // The edition's own first step once the player is loaded, before the start prompt.
  virtual void BeforeStartPrompt() {}

 private:
  engine::Task Login();
  // The load of the player record with the server summary or none, then the start prompt.
  engine::Task LoadAndStart(std::optional<ServerVerData> summary, bool online);
  void ReadyToStart();
  void CheckRestore(const std::string& logPrefix);
  void Background_Click(engine::PointerEventData&);
  static IAuth* Auth();

  int mBGMIndex = 0;
  bool mWaitForLogin = false;
  bool mBackgroundClick = false;
  bool mExitWindowExist = false;
  bool mSdkStarted = false;
  bool mGlobalResLoaded = false;
  bool mReady = false;
};

}  // namespace vh
