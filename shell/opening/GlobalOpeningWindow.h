#pragma once
// The global edition's opening window: Guest, Facebook, Google and Apple logins.
#include "shell/opening/OpeningWindowBase.h"

namespace vh {

class GlobalOpeningWindow : public OpeningWindowBase {
 public:
  engine::Ref<DynamicEventGameObject> FackbookButton;
  engine::Ref<DynamicEventGameObject> GoogleButton;

  // Guest, Facebook and Google with `show`; Apple only where the bridge offers it.
  void ShowLoginButton(bool show) override;

 protected:
  void BindLoginButtons() override;
  void ShowAccountLoginFailed(const AuthError& error) override;
  const char* PayInitialFailedLog() const override { return "failed to initial pay."; }
  bool StoresBindInfo() const override { return true; }
  bool ChecksRestore() const override { return true; }

 private:
  void OnFacebookClick(engine::PointerEventData&);
  void OnGoogleClick(engine::PointerEventData&);
};

}  // namespace vh
