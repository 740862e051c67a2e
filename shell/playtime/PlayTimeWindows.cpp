/*
 * Fills the three play-time windows, choosing between guest and minor by the bridge's login type.
 * Two of them set their texts once on creation; the third runs a coroutine that recomputes the
 * remaining time about once a second from the helper's limit and stored record.
 */
#include "shell/playtime/PlayTimeWindows.h"

#include <cstdio>

#include "platform/device/Application.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "shell/auth/AuthManager.h"
#include "shell/playtime/AuthShenHeHelper.h"

namespace vh {
namespace {

// No bridge counts as not a guest, so the minor's text is shown.
bool GuestLogin() {
  IAuth* auth = AuthManager::Current();
  return auth && auth->GetLoginType() == "Guest";
}

}  // namespace

bool NotInPlayTimeWindow::OnCreated(const WindowParams&) {
  if (Exit) Exit->Click.Add([](engine::PointerEventData&) { engine::Application::Quit(); });
  // Both texts start in the window; the one meant for the other audience is hidden.
  engine::GameObject* hidden = GuestLogin() ? ChildText.get() : GuestText.get();
  if (hidden) hidden->SetActive(false);
  return true;
}

bool RemainTimeWindow::OnCreated(const WindowParams& param) {
  engine::Text* hidden = GuestLogin() ? ChildDisplayText.get() : GuestDisplayText.get();
  if (hidden) hidden->gameObject()->SetActive(false);
  // Parameter 0 is the number of minutes, parameter 1 the action to run on closing.
  mOnClose = ParamCallbackAt<Action>(param, 1);
  const int* minutes = ParamAt<int>(param, 0);
  // A missing number counts as 0. The suffix is added to each text's existing wording, so 15
  // appends "15分钟".
  const std::string suffix = std::to_string(minutes ? *minutes : 0) + "分钟";
  for (engine::Text* text : {ChildDisplayText.get(), GuestDisplayText.get()})
    if (text) text->SetText(text->text() + suffix);
  return true;
}

void RemainTimeWindow::onWindowClose() {
  if (mOnClose) mOnClose();
}

bool AntiAddictionWindow::OnCreated(const WindowParams&) {
  Show = true;
  engine::StartCoroutine(this, Refresh());
  return true;
}

// For 5399 seconds: 5399 / 3600 = 1 hour, 89 - 60 = 29 minutes and 5399 % 60 = 59 seconds, giving
// "01:29:59".
std::string AntiAddictionWindow::FormatRemaining(int seconds) {
  const int hours = seconds / 3600;
  const int minutes = seconds / 60 - hours * 60;
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds % 60);
  return text;
}

engine::Task AntiAddictionWindow::Refresh() {
  while (true) {
    // Looked up again on each pass, so a login, logout or changed account shows at the next
    // refresh.
    IAuth* auth = AuthManager::Current();
    AuthShenHeHelper* helper = AuthShenHeHelper::GetSingleton();
    const bool shown = Show && helper && auth && auth->IsLoginSuccessed() && auth->GetLoginType() != "Guest" &&
                       helper->IsAgeLimit();
    if (ShowNode) ShowNode->SetActive(shown);
    // shown implies that the helper exists and that the login is not a guest's, so GetLimitTime
    // gives the daily FCM_Time here.
    if (shown && DisplayText)
      DisplayText->SetText(FormatRemaining(helper->GetLimitTime() - helper->GetUserInfo().playDuration));
    co_await engine::WaitForSecondsRealtime(1.0);
  }
}

}  // namespace vh
