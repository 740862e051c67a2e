/*
 * Answers account and store steps from the settings alone. A step that returns a wait queues an
 * action through After and hands back the base class's wait, and the action later finishes the
 * record it captured. Buy and CheckRestore report through their callbacks instead, and SharePic
 * answers within the call. Queued actions capture records, sinks and strings by value, not the
 * bridge itself.
 */
#include "shell/auth/OfflineAuth.h"

#include "core/switch/ServiceProvider.h"
#include "player/pay/IPaymentSinks.h"

#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "player/pay/PayTable.h"
#include "shell/auth/AuthLoginTypes.h"

namespace vh {
namespace {

// Both parameters are taken by value so that the coroutine frame owns them across the wait; a
// reference could dangle once After has returned.
engine::Task RunAfter(float seconds, std::function<void()> action) {
  if (seconds > 0.0f) {
    co_await engine::WaitForSeconds{seconds};
  } else {
    // A zero delay still gives up one frame, so with a host BindAccount and Logout return their
    // wait before the record finishes.
    co_await engine::NextFrame{};
  }
  action();
}

}  // namespace

OfflineAuth::OfflineAuth(OfflineAuthSettings settings, engine::Component* host)
    : mSettings(std::move(settings)), mHost(host), mLoginType(kNoneLogin) {}

void OfflineAuth::After(float seconds, std::function<void()> action) {
  engine::Component* host = mHost.get();
  if (!host) {
    engine::Debug::LogError("The offline bridge has no host for its delayed steps.");
    action();
    return;
  }
  engine::StartCoroutine(host, RunAfter(seconds, std::move(action)));
}

AuthWait OfflineAuth::Initial() {
  After(DelayTime, [record = mInitial] { record->SetFinish(true); });
  return AuthBase::Initial();
}

AuthWait OfflineAuth::Login() {
  // Both values are required: an id with an empty key fails too. The error is set at once, while
  // the record finishes as failed only after DelayTime.
  const bool named = !mSettings.AccountId.empty() && !mSettings.SessionKey.empty();
  if (!named) {
    engine::Debug::LogError("The offline bridge's settings name no account id or key.");
    mError = AuthError(kLocalRefusalCode, kLocalRefusalCode, "NoOfflineAccount");
  }
  After(DelayTime, [record = mLogin, named] { record->SetFinish(named); });
  return AuthBase::Login();
}

std::string OfflineAuth::GetBindInfo() { return kGuestLogin; }

AuthWait OfflineAuth::InitialPay(PaySuccessFunc paySuccess, AuthFailFunc payFail) {
  // The ids serve the log only, so a missing sheet does not stop the store step from succeeding.
  engine::JsonData ids = engine::JsonData::NewArray();
  if (const engine::JsonData* sheet = PayTable::Sheet()) {
    for (std::size_t i = 0; i < sheet->Count(); ++i) ids.Add(PayTable::Column(sheet->At(i), kPayProductIdColumn));
  }
  engine::Debug::Log(ids.ToJson());
  After(DelayTime, [record = mPayInitial] { record->SetFinish(true); });
  return AuthBase::InitialPay(std::move(paySuccess), std::move(payFail));
}

void OfflineAuth::Buy(const std::string& productId, PaySuccessFunc success, AuthFailFunc) {
  // The sink is copied when Buy is called, so one set during the delay is not used for this
  // purchase.
  After(DelayTime, [productId, sink = mPaySuccessFunc, success = std::move(success)] {
    // The login chain starts the store only online; without its sink the goods still reach the
    // player's sinks, so a purchase never succeeds without them.
    if (sink) {
      sink(productId);
    } else if (IPaymentSinks* sinks = ServiceProvider<IPaymentSinks>::Get()) {
      sinks->OnPaySuccess(productId);
    } else {
      engine::Debug::LogError("No payment sink: the offline purchase of " + productId + " books nothing.");
    }
    if (success) success(productId);
  });
}

void OfflineAuth::CheckRestore(RestoreSuccessFunc success, AuthFailFunc, const std::string&) {
  After(RestoreDelayTime, [product = mSettings.RestoreProductId, sink = mPaySuccessFunc, success = std::move(success)] {
    std::vector<std::string> restored;
    // With no product configured, success still runs with an empty list, so the caller gets an
    // answer.
    if (!product.empty()) {
      if (sink) sink(product);
      restored.push_back(product);
    }
    if (success) success(restored);
  });
}

void OfflineAuth::SharePic(const std::string&, SocialShareType, ShareSuccessFunc success, AuthFailFunc) {
  if (success) success();
}

AuthWait OfflineAuth::BindAccount(const std::string& type) {
  After(0.0f, [record = mBindAccount] { record->SetFinish(true); });
  return AuthBase::BindAccount(type);
}

AuthWait OfflineAuth::Logout() {
  // The type is cleared right away, so GetLoginType gives kNoneLogin while the logout is still
  // pending.
  mLoginType = kNoneLogin;
  After(0.0f, [record = mLogout] { record->SetFinish(true); });
  return AuthBase::Logout();
}

}  // namespace vh
