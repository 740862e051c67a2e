#pragma once
// The mainland edition's opening window: Guest, WeChat and Apple logins. A failed login shows
// the bridge's own message; the bind info is not stored and no restore is asked for.
#include "shell/opening/OpeningWindowBase.h"

namespace vh {

class OpeningWindow : public OpeningWindowBase {
 public:
  engine::Ref<DynamicEventGameObject> WeiXinButton;

  // Guest with `show`; WeChat and Apple only where the bridge offers them.
  void ShowLoginButton(bool show) override;

 protected:
  void BindLoginButtons() override;
  void ShowAccountLoginFailed(const AuthError& error) override;
  const char* PayInitialFailedLog() const override { return "failed to auth pay."; }
  bool StoresBindInfo() const override { return false; }
  bool ChecksRestore() const override { return false; }
  // The play-time age check.
  void BeforeStartPrompt() override;

 private:
  void OnWeiXinClick(engine::PointerEventData&);
};

}  // namespace vh
