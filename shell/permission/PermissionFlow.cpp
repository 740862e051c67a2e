/*
 * Runs one permission request as a coroutine that loops until the player grants or gives up. Each
 * pass starts an attempt, whose callbacks write the player's answer into a shared Attempt; RunFlow
 * polls that answer and decides whether to stop, ask again or show the rationale window. The
 * caller's two callbacks and the refusal count live in one RunState shared by all passes.
 * Callbacks and task hold these objects through shared pointers, so either side may finish first.
 */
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

// Refusals after which the rationale window appears. On Android the first refusal (1 < 2) asks
// again and the second (2 >= 2) shows the window; with 1 or 0 the first refusal already does.
int DeniedMaxOf(engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::IPhonePlayer: return 1;
    case engine::RuntimePlatform::Android: return 2;
    default: return 0;
  }
}

// Shared by all attempts of one flow; denied counts the refusals since the last rationale window
// shown for reaching the limit.
struct RunState {
  Action granted;
  Action cancel;
  int denied = 0;
};

// Made anew for each request, so an answer from an earlier pass cannot settle a later one. Pending
// keeps RunFlow waiting.
struct Attempt {
  Response resp = Response::Pending;
};

void LogResponse(const char* prefix, const Attempt& attempt) {
  engine::Debug::Log(std::string(prefix) + PermissionResponseName(attempt.resp));
}

// The rationale window; one that cannot open counts as cancel, so the flow never waits for ever.
void ShowRationale(const std::shared_ptr<RunState>& run, const std::shared_ptr<Attempt>& attempt, const char* logPrefix,
                   Action grant) {
  // The caller's cancel runs before resp changes, so it has finished by the time RunFlow sees the
  // answer and ends.
  Action cancel([run, attempt, logPrefix] {
    if (run->cancel) run->cancel();
    attempt->resp = Response::Cancel;
    LogResponse(logPrefix, *attempt);
  });
  // Show gets a copy of cancel, because the original is still needed here when no window opens.
  if (!PermissionWindow::Show(std::move(grant), cancel)) cancel();
}

constexpr const char* kAnswerLog = "PermissionManager.GetSingleton().RequestPermission, resp: ";
constexpr const char* kRationaleLog = "ShowRationale, resp: ";
constexpr const char* kDeniedMaxLog = "DeniedMax ShowRationale, resp: ";

struct AttemptStart {
  std::shared_ptr<Attempt> attempt;
  std::shared_ptr<engine::WaitObject> answered;  // null when the request could not be made
};

// One request to the system with the attempt's three answers.
AttemptStart StartAttempt(AuthorizationKind kind, const std::shared_ptr<RunState>& run) {
  PermissionManager* manager = PermissionManager::GetSingleton();
  if (!manager) {
    engine::Debug::LogError("PermissionFlow: no permission manager");
    return {};
  }
  auto attempt = std::make_shared<Attempt>();
  // The one place that runs the caller's granted callback.
  Action granted([run, attempt] {
    if (run->granted) run->granted();
    attempt->resp = Response::Granted;
    LogResponse(kAnswerLog, *attempt);
  });
  Action denied([run, attempt] {
    ++run->denied;
    // Only the first refusal is explained. If the message opens, resp stays Pending until the
    // player closes it, and the log line below says Pending; otherwise the refusal counts at once.
    const bool explained =
        run->denied == 1 &&
        MsgBox::Show(PermissionFlow::kFirstRefusalText, Action([attempt] { attempt->resp = Response::Denied; }));
    if (!explained) attempt->resp = Response::Denied;
    LogResponse(kAnswerLog, *attempt);
  });
  // The system will not ask again, so the choice is settings or cancel. Granted here merely ends
  // the loop after the settings page was requested; run->granted is not called.
  Action dontAskAgain([run, attempt] {
    ShowRationale(run, attempt, kRationaleLog, Action([attempt] {
                    PermissionManager::OpenSetting();
                    attempt->resp = Response::Granted;
                    LogResponse(kRationaleLog, *attempt);
                  }));
    LogResponse(kAnswerLog, *attempt);
  });
  std::shared_ptr<engine::WaitObject> answered =
      manager->RequestPermission(kind, std::move(granted), std::move(denied), std::move(dontAskAgain));
  return {attempt, answered};
}

// After the platform's refusals: the rationale window's grant asks again, its cancel ends.
void ShowDeniedMaxRationale(const std::shared_ptr<RunState>& run, const std::shared_ptr<Attempt>& attempt) {
  // resp still holds Denied from the refusal. It must return to Pending before the window opens,
  // or the next wait would end at once; resetting it afterwards would erase a cancel made because
  // the window could not open.
  attempt->resp = Response::Pending;
  ShowRationale(run, attempt, kDeniedMaxLog, Action([attempt] {
                  attempt->resp = Response::Denied;
                  LogResponse(kDeniedMaxLog, *attempt);
                }));
}

bool Answered(const std::shared_ptr<Attempt>& attempt) { return attempt->resp != Response::Pending; }

// The waits are named objects awaited as lvalues: GCC 12 frees a temporary with a non-trivial
// destructor inside a co_await expression too early (the address sanitizer catches it).
engine::Task RunFlow(AuthorizationKind kind, int deniedMax, Action granted, Action cancel) {
  const auto run = std::make_shared<RunState>(RunState{std::move(granted), std::move(cancel), 0});
  bool asking = true;
  while (asking) {
    const AttemptStart start = StartAttempt(kind, run);
    // Without a manager, or for a kind with no system permission, the task ends with neither
    // callback run.
    if (!start.answered) co_return;
    co_await *start.answered;
    const std::shared_ptr<Attempt> attempt = start.attempt;
    // The system's answer alone is not enough: after a first or permanent refusal a window may
    // still be open, with resp Pending until the player acts.
    engine::WaitUntil untilAnswered([attempt] { return Answered(attempt); });
    co_await untilAnswered;
    if (attempt->resp == Response::Granted || attempt->resp == Response::Cancel) {
      asking = false;
    } else if (run->denied >= deniedMax) {
      ShowDeniedMaxRationale(run, attempt);
      engine::WaitUntil untilRationale([attempt] { return Answered(attempt); });
      co_await untilRationale;
      // A new try gets the full allowance again: on Android, two more refusals before the next
      // rationale window.
      run->denied = 0;
      asking = attempt->resp != Response::Cancel;
    }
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

// RunFlow takes everything by value, so the task does not refer to this object, which may be
// destroyed while the task is still running.
engine::Task PermissionFlow::RequestPermission(Action granted, Action cancel) const {
  return RunFlow(mAuthorization, mDeniedMax, std::move(granted), std::move(cancel));
}

}  // namespace vh
