/*
 * Carries the opening screen from its creation to the switch into the game. OnCreated checks the
 * start results and updates, then either shows the login buttons or resumes the stored login. Both
 * ways run the Login coroutine, which ends in LoadAndStart and ReadyToStart unless it stops early,
 * and the tap on the background then leaves the window. The flags mWaitForLogin, mReady and
 * mBackgroundClick keep these stages from running twice or too early. Services are looked up
 * through their singletons, often again after a wait, since they may have changed meanwhile.
 */
#include "shell/opening/OpeningWindowBase.h"

#include "core/config/ConfigManager.h"
#include "core/events/GameFollow.h"
#include "core/net/GameServer.h"
#include "core/net/HttpManager.h"
#include "core/startup/GlobalObjects.h"
#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/math/Random.h"
#include "platform/object/World.h"
#include "player/myself/Myself.h"
#include "player/pay/IPaymentSinks.h"
#include "scene/catalogue/SceneManager.h"
#include "shell/ads/AdvertisementManager.h"
#include "shell/auth/AuthManager.h"
#include "shell/opening/NewVersionTipsWindow.h"
#include "shell/opening/UpdateWindow.h"
#include "ui/sound/GlobalSoundClips.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"
#include "ui/windows/YesNoMsgBox.h"

namespace vh {
namespace {

using engine::Debug;

// Looked up at each delivery rather than held; on null the callers drop the delivery after the
// logged error.
IPaymentSinks* PaymentSinks() {
  IPaymentSinks* sinks = ServiceProvider<IPaymentSinks>::Get();
  if (!sinks) Debug::LogError("No payment sinks are installed: a store delivery is not booked.");
  return sinks;
}

void OnPaySuccess(const std::string& productId) {
  if (IPaymentSinks* sinks = PaymentSinks()) sinks->OnPaySuccess(productId);
}

void OnPayFail(const AuthError& error) {
  if (IPaymentSinks* sinks = PaymentSinks()) sinks->OnPayFail(error.OriginalErrorCode());
}

// The current player's play-ad hook in the advertiser's terms.
AdvertisementManager::WaitPlayAd PlayAdHook() {
  // Runs when an ad asks for it, so the player current at that moment answers; with no player a
  // WaitPlayAd(true) stands in.
  Myself* myself = Myself::GetSingleton();
  return myself ? myself->OnAdPlay() : AdvertisementManager::WaitPlayAd(true);
}

IPersistent* SettingsStore() {
  GlobalObjects* global = GlobalObjects::GetSingleton();
  return global ? global->Persistent() : nullptr;
}

}  // namespace

IAuth* OpeningWindowBase::Auth() { return AuthManager::Current(); }

bool OpeningWindowBase::OnCreated(const WindowParams& param) {
  const bool* sdk = ParamAt<bool>(param, 0);
  const bool* res = ParamAt<bool>(param, 1);
  mSdkStarted = sdk && *sdk;
  mGlobalResLoaded = res && *res;
  ShowLoginButton(false);
  BindLoginButtons();

  if (!OpeningRes.empty() && OpeningBackground) {
    const int pick = engine::Random::Range(0, static_cast<int>(OpeningRes.size()));
    CreateUI(OpeningRes[static_cast<std::size_t>(pick)], OpeningBackground.get());
  }
  // The failed-start cases end here with a box: no music, update check or login follows, and the
  // login buttons stay hidden.
  if (!mSdkStarted) {
    MsgBox::Show(kSdkFailedTextId);
    return true;
  }
  if (!mGlobalResLoaded) {
    MsgBox::Show(kGlobalResFailedTextId);
    return true;
  }
  // Missing music skips only the music.
  if (BGM >= 0 && SoundHelper) {
    if (std::shared_ptr<engine::AudioClip> clip = GlobalSoundClips::Get(BGM)) mBGMIndex = SoundHelper->PlayLoop(clip);
  }
  // Only a forced update stops here, before any login has begun.
  if (!CheckUpdate()) return true;

  IAuth* auth = Auth();
  if (!auth) {
    Debug::LogError("No account bridge for the login.");
    return true;
  }
  const std::string stored = engine::PlayerPrefs::GetString(kLoginTypeKey, "");
  if (stored.empty()) {
    // With no stored type the user must choose again, so a login type still held by the bridge is
    // logged out first.
    if (auth->GetLoginType() != kNoneLogin) auth->Logout();
    ShowLoginButton(true);
  } else {
    // Set before the coroutine starts, so StartLogin ignores taps while the stored login runs.
    mWaitForLogin = true;
    auth->SetLoginType(stored);
    engine::StartCoroutine(this, Login());
  }
  NewVersionTipsWindow::Show();
  return true;
}

// Any value other than "0" counts as set. With "ForceUpdate" at "1" the notice opens as forced and
// the result is false; with only "Update" at "1" the notice opens but the result is true, so the
// login goes on behind it.
bool OpeningWindowBase::CheckUpdate() {
  ConfigManager* config = ConfigManager::GetSingleton();
  if (!config) return true;
  const std::string url = config->GetString("UpdateUrl", "");
  const bool forced = config->GetString("ForceUpdate", "0") != "0";
  if (!forced && config->GetString("Update", "0") == "0") return true;
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (stack) {
    // UpdateWindow reads these by position: the forced flag at 0, the link at 1.
    stack->CreateWindow(UpdateWindow::kWindowName, WindowManager::GlobalUIGroup, {forced, url});
  } else {
    Debug::LogError("No window stack for the update notice.");
  }
  // A forced update stops the start even when no window stack could show the notice.
  return !forced;
}

void OpeningWindowBase::SetVisible(engine::Component* component, bool visible) {
  if (component) component->gameObject()->SetActive(visible);
}

void OpeningWindowBase::BindButton(DynamicEventGameObject* button,
                                   void (OpeningWindowBase::*handler)(engine::PointerEventData&)) {
  if (button) button->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, handler));
}

void OpeningWindowBase::OnGuestClick(engine::PointerEventData&) { StartLogin(kGuestLogin); }
void OpeningWindowBase::OnAppleClick(engine::PointerEventData&) { StartLogin(kAppleLogin); }

void OpeningWindowBase::StartLogin(const std::string& type) {
  if (mWaitForLogin) return;
  IAuth* auth = Auth();
  if (!auth) {
    Debug::LogError("No account bridge for the login.");
    return;
  }
  mWaitForLogin = true;
  auth->SetLoginType(type);
  // Stored before the outcome is known, so a run that ends during the login resumes it at the next
  // start; a failed account login deletes the key again.
  engine::PlayerPrefs::SetString(kLoginTypeKey, type);
  ShowLoginButton(false);
  engine::StartCoroutine(this, Login());
}

// Runs the login chain one wait at a time. Only a failed account login brings the buttons back;
// later failures of the store or the game server still lead to LoadAndStart, offline where needed.
engine::Task OpeningWindowBase::Login() {
  co_await engine::NextFrame{};
  IAuth* auth = Auth();
  Myself* myself = Myself::GetSingleton();
  if (!auth || !myself) {
    Debug::LogError("No account bridge or current player for the login.");
    co_return;
  }
  // A null wait means there is nothing to wait for, and the result is read from the bridge either
  // way.
  if (AuthWait login = auth->Login()) co_await login;
  auth = Auth();
  if (!auth || !auth->IsLoginSuccessed()) {
    if (auth && !auth->Error().IsQuiet()) ShowAccountLoginFailed(auth->Error());
    // Cleared so that the buttons shown below accept a tap again.
    mWaitForLogin = false;
    engine::PlayerPrefs::DeleteKey(kLoginTypeKey);
    ShowLoginButton(true);
    co_return;
  }
  Debug::Log("Auth login success.");
  // The player gets the account id before the ads, the store and the game server are started.
  myself->Initial(auth->GetId());
  if (ads::AdvertisementManager* advertiser = ads::AdvertisementManager::GetSingleton()) {
    if (std::shared_ptr<engine::WaitObject> started = advertiser->InitialAd(PlayAdHook)) co_await started;
  }
  auth = Auth();
  if (!auth) co_return;

  ConfigManager* config = ConfigManager::GetSingleton();
  const bool reachable = HttpManager::InternetReachable();
  // The store is started only with a network and a configuration loaded from the net; its failure
  // is logged and does not stop the login.
  if (reachable && config && config->LoadSourceType() == ConfigManager::SourceType::Net) {
    if (AuthWait pay = auth->InitialPay(OnPaySuccess, OnPayFail)) co_await pay;
    auth = Auth();
    if (auth && auth->IsPayInitSuccessed()) {
      Debug::Log("pay initial success.");
    } else {
      Debug::LogError(PayInitialFailedLog());
    }
  }

  GameServer* server = GameServer::GetSingleton();
  if (!reachable || !server || server->Offline) {
    Debug::Log("play game without net!");
    MsgBox::Show(kPlayOfflineTextId);
    co_await LoadAndStart(std::nullopt, false);
    co_return;
  }
  const std::string bindInfo = auth->GetBindInfo();
  Debug::Log("in fact, this is " + bindInfo);
  // Replaces the chosen type under the same key, so the next start passes the bind info to
  // SetLoginType.
  if (StoresBindInfo()) engine::PlayerPrefs::SetString(kLoginTypeKey, bindInfo);

  // With three tries, errCount 0 and 1 are followed by a wait of NetErrorRetryTime, and errCount 2
  // breaks out to offline play. At the default of 3 seconds that is 6 seconds of waiting in all.
  for (int errCount = 0;; ++errCount) {
    server = GameServer::GetSingleton();
    if (!server) break;
    GameSvrCallbackPtr reply = server->Login();
    co_await reply;
    if (reply->Success()) {
      Debug::Log("Login game server success.");
      ServerVerData summary;
      summary.Initial(reply->Msg());
      Debug::Log("Get dataVersion: " + summary.DataVersion);
      co_await LoadAndStart(summary, true);
      co_return;
    }
    // A refused account is not retried: it is logged out and play goes on offline, without the
    // offline box.
    if (reply->ErrorId() == kFailedLoginAuth) {
      if (IAuth* current = Auth()) current->Logout();
      co_await LoadAndStart(std::nullopt, false);
      co_return;
    }
    Debug::LogWarning("Failed to login game server. count:" + std::to_string(errCount) + " netError:" + reply->NetError() +
                      " errorId:" + reply->ErrorId());
    if (errCount + 1 >= kGameServerLoginTries) break;
    co_await engine::WaitForSeconds{NetErrorRetryTime};
  }
  MsgBox::Show(kPlayOfflineTextId);
  co_await LoadAndStart(std::nullopt, false);
}

// The summary is taken by value so that it lives in the coroutine's frame, and the pointer given
// to LoadPlayerData stays valid during the wait. No summary becomes a null pointer.
engine::Task OpeningWindowBase::LoadAndStart(std::optional<ServerVerData> summary, bool online) {
  Myself* myself = Myself::GetSingleton();
  if (!myself) co_return;
  if (std::shared_ptr<engine::WaitObject> load = myself->LoadPlayerData(summary ? &*summary : nullptr, SettingsStore()))
    co_await load;
  myself = Myself::GetSingleton();
  if (!myself) co_return;
  if (online) Debug::Log("Load PlayerData Finished.");
  // Online only after a successful server login, and only once ready.
  myself->Online = false;
  // Startup and InitialPlayerData run inside this call and therefore see the player as offline.
  ReadyToStart();
  myself->Online = online;
}

void OpeningWindowBase::ReadyToStart() {
  BeforeStartPrompt();
  IAuth* auth = Auth();
  if (ChecksRestore()) {
    Debug::Log("begin check restore.");
    CheckRestore("");
  }
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnOpeningWindow();
  if (auth) auth->UpdatePlayerInfo();
  if (LanguageTextBox* text = ClickToStart.get()) {
    text->SetTextId(kStartPromptTextId);
    text->RefreshText();
  }
  BindButton(Background.get(), &OpeningWindowBase::Background_Click);
  if (Myself* myself = Myself::GetSingleton()) {
    myself->Startup();
    if (PlayerData* record = myself->PlayerData()) record->InitialPlayerData();
  }
  // Background_Click ignores taps until this is set, so it comes after the player's start-up.
  mReady = true;
}

// The callbacks copy the prefix and do not hold the window, so they can run after this call
// returns or the window is destroyed.
void OpeningWindowBase::CheckRestore(const std::string& logPrefix) {
  IAuth* auth = Auth();
  if (!auth) return;
  auth->CheckRestore(
      [logPrefix](const std::vector<std::string>& productIds) {
        if (IPaymentSinks* sinks = PaymentSinks()) sinks->OnCancelSubscribe(productIds);
        Debug::Log(logPrefix + "CheckRestore success.");
      },
      [logPrefix](const AuthError& error) {
        Debug::LogError(logPrefix + "CheckRestore failed: " + std::to_string(error.OriginalErrorCode()));
      },
      "all");
}

void OpeningWindowBase::Background_Click(engine::PointerEventData&) {
  if (mBackgroundClick || !mReady) return;
  // Set before the switch begins, so a second tap during the fade cannot start another one.
  mBackgroundClick = true;
  LoadingManager* loading = LoadingManager::GetSingleton();
  Myself* myself = Myself::GetSingleton();
  if (!loading || !myself) {
    Debug::LogError("No loading manager or current player for the start tap.");
    return;
  }
  // The action runs later, during the switch, when the window may already be gone; the reference
  // is checked instead of a raw pointer.
  engine::Ref<OpeningWindowBase> self(this);
  FadeInAction destroy = [self] {
    if (OpeningWindowBase* window = self.get()) window->DestroyMyself();
  };
  SceneManager* scenes = SceneManager::GetSingleton();
  // A player who has not completed the first scene goes straight into the catalogue's first one;
  // with an empty catalogue or none, the main window opens instead.
  if (myself->FirstSceneIsNotCompleted() && scenes && !scenes->SceneInfos().empty()) {
    loading->SwitchToScene(scenes->SceneInfos().front()->SceneId, destroy);
  } else {
    loading->SwitchToMainWindow(destroy, false, 0, 0);
  }
  if (ChecksRestore() && engine::Application::platform() == engine::RuntimePlatform::Android) {
    Debug::Log("[check again] check restore.");
    CheckRestore("[check again] ");
  }
}

void OpeningWindowBase::DestroyMyself() {
  // Index 0 is the initial value and means no loop was started.
  if (SoundHelper && mBGMIndex > 0) SoundHelper->StopLoop(mBGMIndex);
  engine::Destroy(gameObject());
}

void OpeningWindowBase::OnBackClick() {
  if (mExitWindowExist) return;
  mExitWindowExist = true;
  engine::Ref<OpeningWindowBase> self(this);
  YesNoMsgBox::ShowTop(kQuitTextId, YesNoMsgBox::ButtonStyle::YesNo, [self](bool yes) {
    // Cleared on either answer, so after a "no" the back button can open the box again.
    if (OpeningWindowBase* window = self.get()) window->mExitWindowExist = false;
    if (yes) engine::Application::Quit();
  });
}

}  // namespace vh
