#include "shell/opening/OpeningWindow.h"

#include "shell/auth/AuthManager.h"
#include "ui/windows/MsgTextBox.h"

namespace vh {

void OpeningWindow::ShowLoginButton(bool show) {
  AuthManager* manager = AuthManager::GetSingleton();
  IAuth* auth = manager ? manager->Auth() : nullptr;
  auto set = [](engine::Component* component, bool visible) {
    if (component) component->gameObject()->SetActive(visible);
  };
  set(GuestButton.get(), show);
  set(WeiXinButton.get(), show && auth && auth->LoginAvailable(kWeiXinLogin));
  set(AppleButton.get(), show && auth && auth->LoginAvailable(kAppleLogin));
  set(ClickToStart.get(), !show);
}

void OpeningWindow::BindLoginButtons() {
  BindButton(GuestButton.get(), &OpeningWindow::OnGuestClick);
  BindButton(AppleButton.get(), &OpeningWindow::OnAppleClick);
  if (WeiXinButton)
    WeiXinButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &OpeningWindow::OnWeiXinClick));
}

void OpeningWindow::ShowAccountLoginFailed(const AuthError& error) { MsgTextBox::ShowTop(error.Message()); }

void OpeningWindow::OnWeiXinClick(engine::PointerEventData&) { StartLogin(kWeiXinLogin); }

}  // namespace vh
