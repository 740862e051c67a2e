#pragma once
// The settings window: the account id and how it is bound, binding a guest to a social login,
// log-out, restoring purchases, the sound switch, the language choice, the version, and a full
// local reset behind twenty taps on the title. Opened from the profile ([]) or from a selector
// tile ([Action onBack]: the page gets its tiles back through CallBackFunc).
#include <string>

#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class PayWindow;

class GameSetupWindow : public WindowBase {
 public:
  static constexpr int kSoundOnText = 1112;
  static constexpr int kSoundOffText = 1113;
  static constexpr int kLogoutQuestion = 1136;
  static constexpr int kResetQuestion = 1237;
  static constexpr int kRestoreWaiting = 1116;
  static constexpr int kRestoreDone = 1117;
  static constexpr int kRestoreFailed = 1118;
  static constexpr int kResetTaps = 20;

  engine::Ref<DynamicEventGameObject> RestoreButton, SoundButton, BindWxButton, BindFacebookButton, BindGoogleButton,
      LogoutButton, TitleButton;
  // The controls the window resource binds to OnClose, CallBackFunc and OnLanguageSettingClick.
  engine::Ref<DynamicEventGameObject> CloseButton, LanguageButton;
  engine::Ref<LanguageTextBox> UserIdText;
  engine::Ref<engine::GameObject> WechatIcon, FacebookIcon, GoogleIcon, GuestIcon, AppleIcon;
  engine::Ref<LanguageTextBox> SoundText;
  engine::Ref<engine::Text> Version;

  bool OnCreated(const WindowParams& param) override;
  // The page that opened the window gets its tiles back before the window closes.
  void OnBackClick() override;

  void RestoreButton_Click();
  void SoundButton_Click();
  void LogoutButton_Click();
  void Title_ResetButton_Click();
  void BindWxButton_Click() { Bind("Wechat"); }
  void BindFacebookButton_Click() { Bind("Facebook"); }
  void BindGoogleButton_Click() { Bind("Google"); }
  void OnLanguageSettingClick();
  void OnClose();
  void CallBackFunc();

 private:
  void Initial();
  void ShowBindIcon(const std::string& kind);
  void HideBindControls();
  void SetSoundLabel();
  void Bind(const std::string& kind);
  engine::Task BindAccount(std::string kind);
  static void ResetLocalData();

  bool mRestoreButtonHasClick = false;
  Action mBackFunc;
  bool mBindClick = false;
  int mTitleClickCount = 0;
  bool mLoggedOut = false;
  engine::Ref<PayWindow> mRestoreWindow;
};

}  // namespace vh
