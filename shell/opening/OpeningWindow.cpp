/*
 * Supplies the login buttons, the failure message and the age check for the edition that offers a
 * WeiXin login. The base window calls these steps during its start and login chain, and a tap on a
 * button returns to the base through StartLogin.
 */
#include "shell/opening/OpeningWindow.h"

#include "shell/auth/AuthManager.h"
#include "shell/playtime/AuthShenHeHelper.h"
#include "ui/windows/MsgTextBox.h"

namespace vh {

void OpeningWindow::ShowLoginButton(bool show) {
  IAuth* auth = AuthManager::Current();
  SetVisible(GuestButton.get(), show);
  // Both checks need the bridge, so without one only the guest button can appear.
  SetVisible(WeiXinButton.get(), show && auth && auth->LoginAvailable(kWeiXinLogin));
  SetVisible(AppleButton.get(), show && auth && auth->LoginAvailable(kAppleLogin));
  SetVisible(ClickToStart.get(), !show);
}

void OpeningWindow::BindLoginButtons() {
  BindButton(GuestButton.get(), &OpeningWindow::OnGuestClick);
  BindButton(AppleButton.get(), &OpeningWindow::OnAppleClick);
  if (WeiXinButton)
    WeiXinButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &OpeningWindow::OnWeiXinClick));
}

void OpeningWindow::ShowAccountLoginFailed(const AuthError& error) { MsgTextBox::ShowTop(error.Message()); }

void OpeningWindow::OnWeiXinClick(engine::PointerEventData&) { StartLogin(kWeiXinLogin); }

// ReadyToStart calls this first; with no helper the check is skipped and the start goes on.
void OpeningWindow::BeforeStartPrompt() {
  if (AuthShenHeHelper* helper = AuthShenHeHelper::GetSingleton()) helper->CheckPlayerAge();
}

}  // namespace vh
