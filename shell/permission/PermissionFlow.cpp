#include "shell/permission/PermissionFlow.h"

#include <memory>
#include <string>

#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"
#include "shell/permission/PermissionManager.h"
#include "shell/permission/PermissionWindow.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {

using Response = PermissionFlow::Response;

int DeniedMaxOf(engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::IPhonePlayer: return 1;
    case engine::RuntimePlatform::Android: return 2;
    default: return 0;
  }
}

struct RunState {
  Action granted;
  Action cancel;
  int denied = 0;
};

struct Attempt {
  Response resp = Response::Pending;
};

void LogResponse(const char* prefix, const Attempt& attempt) {
  engine::Debug::Log(std::string(prefix) + PermissionResponseName(attempt.resp));
}

// The rationale window; one that cannot open counts as cancel, so the flow never waits for ever.
void ShowRationale(const std::shared_ptr<RunState>& run, const std::shared_ptr<Attempt>& attempt, const char* logPrefix,
                   Action grant) {
  Action cancel([run, attempt, logPrefix] {
    if (run->cancel) run->cancel();
    attempt->resp = Response::Cancel;
    LogResponse(logPrefix, *attempt);
  });
  if (!PermissionWindow::Show(std::move(grant), cancel)) cancel();
}

engine::Task RunFlow(AuthorizationKind kind, int deniedMax, Action granted, Action cancel) {
  auto run = std::make_shared<RunState>(RunState{std::move(granted), std::move(cancel), 0});
  constexpr const char* kAnswerLog = "PermissionManager.GetSingleton().RequestPermission, resp: ";
  while (true) {
    PermissionManager* manager = PermissionManager::GetSingleton();
    if (!manager) {
      engine::Debug::LogError("PermissionFlow: no permission manager");
      co_return;
    }
    auto attempt = std::make_shared<Attempt>();
    auto onGranted = [run, attempt] {
      if (run->granted) run->granted();
      attempt->resp = Response::Granted;
      LogResponse(kAnswerLog, *attempt);
    };
    auto onDenied = [run, attempt] {
      ++run->denied;
      if (run->denied == 1) {
        const bool shown = MsgBox::Show(PermissionFlow::kFirstRefusalText, Action([attempt] { attempt->resp = Response::Denied; }));
        if (!shown) attempt->resp = Response::Denied;
      } else {
        attempt->resp = Response::Denied;
      }
      LogResponse(kAnswerLog, *attempt);
    };
    auto onDontAskAgain = [run, attempt] {
      constexpr const char* kRationaleLog = "ShowRationale, resp: ";
      ShowRationale(run, attempt, kRationaleLog, Action([attempt] {
                      PermissionManager::OpenSetting();
                      attempt->resp = Response::Granted;
                      LogResponse(kRationaleLog, *attempt);
                    }));
      LogResponse(kAnswerLog, *attempt);
    };
    std::shared_ptr<engine::WaitObject> answered =
        manager->RequestPermission(kind, Action(onGranted), Action(onDenied), Action(onDontAskAgain));
    if (!answered) co_return;
    co_await answered;
    co_await engine::WaitUntil([attempt] { return attempt->resp != Response::Pending; });
    if (attempt->resp == Response::Granted || attempt->resp == Response::Cancel) co_return;
    if (run->denied < deniedMax) continue;
    attempt->resp = Response::Pending;
    constexpr const char* kDeniedMaxLog = "DeniedMax ShowRationale, resp: ";
    ShowRationale(run, attempt, kDeniedMaxLog, Action([attempt] {
                    attempt->resp = Response::Denied;
                    LogResponse(kDeniedMaxLog, *attempt);
                  }));
    co_await engine::WaitUntil([attempt] { return attempt->resp != Response::Pending; });
    run->denied = 0;
    if (attempt->resp == Response::Cancel) co_return;
  }
}

}  // namespace

const char* PermissionResponseName(PermissionFlow::Response response) {
  switch (response) {
    case Response::Pending: return "Pending";
    case Response::Granted: return "Granted";
    case Response::Denied: return "Denied";
    case Response::Cancel: return "Cancel";
  }
  return "";
}

PermissionFlow::PermissionFlow(engine::GameObject* owner, AuthorizationKind authorization,
                               engine::RuntimePlatform platform)
    : mOwner(owner), mAuthorization(authorization), mDeniedMax(DeniedMaxOf(platform)) {}

engine::Task PermissionFlow::RequestPermission(Action granted, Action cancel) const {
  return RunFlow(mAuthorization, mDeniedMax, std::move(granted), std::move(cancel));
}

}  // namespace vh
