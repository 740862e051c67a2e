/*
 * Fills in the login-button steps that the base window leaves open, for an edition with four login
 * types. The base calls ShowLoginButton and BindLoginButtons while it starts; each tap ends in
 * StartLogin, which runs the shared login chain.
 */
#include "shell/opening/GlobalOpeningWindow.h"

#include "shell/auth/AuthManager.h"
#include "ui/windows/MsgBox.h"

namespace vh {

void GlobalOpeningWindow::ShowLoginButton(bool show) {
  SetVisible(GuestButton.get(), show);
  SetVisible(FackbookButton.get(), show);
  SetVisible(GoogleButton.get(), show);
  IAuth* auth = AuthManager::Current();
  // Without a bridge the Apple button stays hidden, while the other three follow the flag alone.
  SetVisible(AppleButton.get(), show && auth && auth->LoginAvailable(kAppleLogin));
  SetVisible(ClickToStart.get(), !show);
}

void GlobalOpeningWindow::BindLoginButtons() {
  BindButton(GuestButton.get(), &GlobalOpeningWindow::OnGuestClick);
  BindButton(AppleButton.get(), &GlobalOpeningWindow::OnAppleClick);
  // Bound directly because BindButton takes only handlers that are members of the base class.
  if (FackbookButton)
    FackbookButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &GlobalOpeningWindow::OnFacebookClick));
  if (GoogleButton)
    GoogleButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &GlobalOpeningWindow::OnGoogleClick));
}

void GlobalOpeningWindow::ShowAccountLoginFailed(const AuthError&) { MsgBox::Show(kAccountLoginFailedTextId); }

void GlobalOpeningWindow::OnFacebookClick(engine::PointerEventData&) { StartLogin(kFacebookLogin); }
void GlobalOpeningWindow::OnGoogleClick(engine::PointerEventData&) { StartLogin(kGoogleLogin); }

}  // namespace vh
