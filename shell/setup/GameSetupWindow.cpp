/*
 * Turns taps on the settings window's controls into calls on the auth, sound, loading and window
 * managers, and redraws its labels and icons from what those managers report. OnCreated stores the
 * optional callback and runs Initial, which wires the controls and fills the texts once. Binding
 * and restoring finish later, through a coroutine and through callbacks, so they use one-shot
 * flags against repeated taps and look up windows or managers again when they resume. Log-out and
 * the local reset first ask a yes/no question and act in its answer.
 */
#include "shell/setup/GameSetupWindow.h"

#include "core/startup/GlobalObjects.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "player/shop/PayWindow.h"
#include "shell/auth/AuthManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"
#include "ui/windows/YesNoMsgBox.h"

namespace vh {
namespace {

constexpr const char* kRestoreScope = "all";

// Adds a click handler that calls the given member function. The handler holds a Ref rather than
// the raw pointer, so a click that arrives after the window has gone finds null and does nothing.
// A control the resource left unset is skipped.
template <class Method>
void OnClick(GameSetupWindow* window, DynamicEventGameObject* control, Method method) {
  if (!control) return;
  engine::Ref<GameSetupWindow> self(window);
  control->Click.Add([self, method](engine::PointerEventData&) {
    if (GameSetupWindow* open = self.get()) (open->*method)();
  });
}

}  // namespace

bool GameSetupWindow::OnCreated(const WindowParams& param) {
  mBackFunc = ParamCallbackAt<Action>(param, 0);
  Initial();
  return true;
}

// The window can open without an auth bridge or GlobalObjects: the id is then an empty string and
// the version text is just "version:".
void GameSetupWindow::Initial() {
  OnClick(this, RestoreButton.get(), &GameSetupWindow::RestoreButton_Click);
  OnClick(this, SoundButton.get(), &GameSetupWindow::SoundButton_Click);
  OnClick(this, BindWxButton.get(), &GameSetupWindow::BindWxButton_Click);
  OnClick(this, BindFacebookButton.get(), &GameSetupWindow::BindFacebookButton_Click);
  OnClick(this, BindGoogleButton.get(), &GameSetupWindow::BindGoogleButton_Click);
  OnClick(this, LogoutButton.get(), &GameSetupWindow::LogoutButton_Click);
  OnClick(this, TitleButton.get(), &GameSetupWindow::Title_ResetButton_Click);
  OnClick(this, CloseButton.get(), &GameSetupWindow::OnClose);
  OnClick(this, LanguageButton.get(), &GameSetupWindow::OnLanguageSettingClick);
  IAuth* auth = AuthManager::Current();
  if (UserIdText) UserIdText->SetParams({auth ? auth->GetId() : std::string()});
  const std::string bindInfo = auth ? auth->GetBindInfo() : std::string();
  ShowBindIcon(bindInfo);
  // Only a guest account can still be bound here, so an account of another kind loses the three
  // bind buttons.
  if (bindInfo != AuthManager::GuestLogin) HideBindControls();
  SetSoundLabel();
  const GlobalObjects* globals = GlobalObjects::GetSingleton();
  if (Version) Version->SetText("version:" + (globals ? globals->GameVersion : std::string()));
}

// Compares the kind as text with each login name and shows the icon that matches. Since the others
// are switched off in the same pass, the call also replaces an earlier icon, as after a guest
// binds. A kind outside the table hides all five.
void GameSetupWindow::ShowBindIcon(const std::string& kind) {
  const std::pair<engine::GameObject*, const char*> icons[] = {{WechatIcon.get(), AuthManager::WeiXinLogin},
                                                               {FacebookIcon.get(), AuthManager::FacebookLogin},
                                                               {GoogleIcon.get(), AuthManager::GoogleLogin},
                                                               {GuestIcon.get(), AuthManager::GuestLogin},
                                                               {AppleIcon.get(), AuthManager::AppleLogin}};
  for (const auto& [icon, name] : icons)
    if (icon) icon->SetActive(kind == name);
}

void GameSetupWindow::HideBindControls() {
  for (DynamicEventGameObject* control : {BindWxButton.get(), BindFacebookButton.get(), BindGoogleButton.get()})
    if (control) control->gameObject()->SetActive(false);
}

// Without a SoundManager the label reads as sound on.
void GameSetupWindow::SetSoundLabel() {
  const SoundManager* sound = SoundManager::GetSingleton();
  if (SoundText) SoundText->SetTextId(sound && sound->GameMute() ? kSoundOffText : kSoundOnText);
}

void GameSetupWindow::SoundButton_Click() {
  if (SoundManager* sound = SoundManager::GetSingleton()) sound->SetGameMute(!sound->GameMute());
  // The label is read back from the manager instead of being toggled by itself, so the two cannot
  // drift apart.
  SetSoundLabel();
}

// Lets one bind run at a time across the three buttons. The flag is set before the coroutine
// starts; BindAccount clears it when the bind fails, so the player can try again, and leaves it
// set after a success.
void GameSetupWindow::Bind(const std::string& kind) {
  if (mBindClick) return;
  mBindClick = true;
  engine::StartCoroutine(this, BindAccount(kind));
}

// Takes the kind by value because the coroutine can outlive its caller: the click handlers pass a
// temporary string that is gone once Bind returns, while the kind is still needed after the wait.
engine::Task GameSetupWindow::BindAccount(std::string kind) {
  IAuth* auth = AuthManager::Current();
  if (!auth) {
    mBindClick = false;
    co_return;
  }
  const AuthWait wait = auth->BindAccount(kind);
  // An empty wait means there is nothing to wait for, and the result is checked at once.
  if (wait) co_await *wait;
  // The bridge is fetched again because the current one may have changed or gone while the
  // coroutine was suspended.
  auth = AuthManager::Current();
  if (auth && auth->IsBindAccountSuccessed()) {
    ShowBindIcon(kind);
    // Stores the new kind as the login type, in place of the guest login.
    engine::PlayerPrefs::SetString(AuthManager::LoginType, kind);
    HideBindControls();
  } else {
    mBindClick = false;
  }
}

void GameSetupWindow::LogoutButton_Click() {
  if (mLoggedOut) return;
  engine::Ref<GameSetupWindow> self(this);
  YesNoMsgBox::Show(kLogoutQuestion, YesNoMsgBox::ButtonStyle::YesNo, ActionBool([self](bool yes) {
                      GameSetupWindow* window = self.get();
                      // Checked again at answer time: the window may have closed while the
                      // question was up, or another question may already have been answered with
                      // yes.
                      if (!yes || !window || window->mLoggedOut) return;
                      window->mLoggedOut = true;
                      if (LoadingManager* loading = LoadingManager::GetSingleton()) loading->SwitchToLogout();
                    }));
}

void GameSetupWindow::RestoreButton_Click() {
  // One restore per window: the flag stays set after the result, so further taps do nothing.
  if (mRestoreButtonHasClick) return;
  mRestoreButtonHasClick = true;
  mRestoreWindow = PayWindow::Open(kRestoreWaiting);
  IAuth* auth = AuthManager::Current();
  if (!auth) {
    engine::Debug::LogError("GameSetupWindow: no account bridge to restore through");
    if (PayWindow* window = mRestoreWindow.get()) window->ShowTextAndDelayDestroy(kRestoreFailed);
    return;
  }
  // The callbacks capture the waiting window and not this one, so the result is still shown and
  // the products still handed on if the settings window closes first.
  engine::Ref<PayWindow> waiting = mRestoreWindow;
  auth->CheckRestore(
      [waiting](const std::vector<std::string>& productIds) {
        if (Myself* myself = Myself::GetSingleton()) myself->OnCancelSubscribe(productIds);
        if (PayWindow* window = waiting.get()) window->ShowTextAndDelayDestroy(kRestoreDone);
      },
      [waiting](const AuthError& error) {
        engine::Debug::LogError("failed to restore: " + std::to_string(error.OriginalErrorCode()));
        if (PayWindow* window = waiting.get()) window->ShowTextAndDelayDestroy(kRestoreFailed);
      },
      kRestoreScope);
}

void GameSetupWindow::Title_ResetButton_Click() {
  // Taps 1 to 19 return here; the 20th sets the count back to 0 and asks, so a refused reset needs
  // twenty more. The taps have no time limit and add up while the window is open.
  if (++mTitleClickCount < kResetTaps) return;
  mTitleClickCount = 0;
  YesNoMsgBox::ShowTop(kResetQuestion, YesNoMsgBox::ButtonStyle::YesNo, ActionBool([](bool yes) {
                         if (yes) ResetLocalData();
                       }));
}

// Static, so a yes is carried out even if the settings window has closed by then. A failed clear
// of the settings store is logged and the rest still runs; quitting comes last so that every step
// before it is done.
void GameSetupWindow::ResetLocalData() {
  engine::PlayerPrefs::DeleteAll();
  if (GlobalObjects* globals = GlobalObjects::GetSingleton())
    if (IPersistent* persistent = globals->Persistent())
      if (!persistent->Clear()) engine::Debug::LogError("GameSetupWindow: the settings store was not cleared");
  if (Player* player = CurrentPlayer()) player->NewPlayerData();
  // The record is asked for after NewPlayerData has run, so the one set up here is the one current
  // by then.
  if (PlayerData* record = CurrentRecord()) {
    record->InitialPlayerData();
    record->Dirty();
  }
  engine::Application::Quit();
}

// Nothing opens when there is no window manager or no active stack.
void GameSetupWindow::OnLanguageSettingClick() {
  WindowManager* windows = WindowManager::GetSingleton();
  if (vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr)
    stack->CreateWindow("LanguageSelectWindow", "gamesetup", {});
}

void GameSetupWindow::OnClose() { engine::Destroy(gameObject()); }

void GameSetupWindow::CallBackFunc() {
  if (mBackFunc) mBackFunc();
}

void GameSetupWindow::OnBackClick() {
  CallBackFunc();
  OnClose();
}

}  // namespace vh
