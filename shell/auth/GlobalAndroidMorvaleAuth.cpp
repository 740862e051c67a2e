/*
 * Drives log-in, account binding, log-out, store purchases, restores and picture sharing through
 * the SDK. A step typically calls the SDK and returns a wait on a record inherited from AuthBase;
 * the answer comes later to one of the On methods, which finishes that record or calls the stored
 * callbacks. Two flags tell a log-in or bind answer that was asked for from a stray one. Initial
 * comes before Login, and InitialPay before Buy and CheckRestore, which both refuse until it has
 * succeeded. A log-in needs two answers, first the session and then the bind info.
 */
#include "shell/auth/GlobalAndroidMorvaleAuth.h"

#include <filesystem>

#include "core/events/GameFollow.h"
#include "core/net/HttpManager.h"
#include "core/net/WaitForHttp.h"
#include "platform/data/JsonData.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/Time.h"
#include "player/myself/Myself.h"
#include "player/pay/PayTable.h"
#include "shell/auth/AuthLoginTypes.h"
#include "shell/auth/GlobalAndroidMorvaleAuthError.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {

using engine::Debug;
using engine::MorvaleAccountType;

constexpr int kPayInitialFailedTextId = 1358;
constexpr int kBindFailedTextId = 1369;
constexpr const char* kRestoreAll = "all";
constexpr const char* kRestoreNonConsumption = "nonConsumption";
constexpr const char* kRestoreSubscribe = "subscribe";
constexpr const char* kUserServerId = "global";
// The attribution event's fixed properties: the word "name", not the event's name.
constexpr const char* kAdjustProperties = "{\"adustEventName\":\"name\"}";

// Names an answer that arrived while no request was waiting for it, so that a stray one leaves a
// trace in the log.
void LogUnrequested(const std::string& answer) { Debug::LogWarning("[mrsdk] Answer nobody asked for: " + answer); }

// An empty filter and "all" accept both kinds of right, a kind's own word just that kind:
// "subscribe" passes a subscription and drops a non-consumable, and an unknown word drops both.
bool FilterTakes(const std::string& filter, const char* kind) {
  return filter.empty() || filter == kRestoreAll || filter == kind;
}

// A right that only a store purchase gives.
bool HoldsBoughtRight(const PlayerData& data) {
  return data.infiniteAdTicket || data.infiniteStamina || data.doubleGold || data.doubleExp || data.hollowToken;
}

}  // namespace

GlobalAndroidMorvaleAuth::GlobalAndroidMorvaleAuth(engine::MorvaleSdkSettings settings, engine::Component* host)
    : mLoginType(kNoneLogin), mBindType(kGuestLogin), mSdkSettings(std::move(settings)), mHost(host) {}

GlobalAndroidMorvaleAuth::~GlobalAndroidMorvaleAuth() {
  // Four parts of the SDK may have been given this object as their delegate, so all four
  // registrations are withdrawn; an answer arriving later would otherwise reach a destroyed
  // bridge.
  engine::MorvaleSdk::ClearDelegate(this);
  engine::MorvaleAccount::ClearDelegate(this);
  engine::MorvalePayment::ClearDelegate(this);
  engine::MorvaleFacebook::ClearDelegate(this);
}

void GlobalAndroidMorvaleAuth::Start(engine::Task task) {
  // The task runs on the host component. Without a host it is dropped with a log line, and
  // whatever it was to finish stays unfinished.
  if (engine::Component* host = mHost.get()) {
    engine::StartCoroutine(host, std::move(task));
  } else {
    Debug::LogError("The account bridge has no host for its frame-stepped steps.");
  }
}

AuthWait GlobalAndroidMorvaleAuth::Initial() {
  // The delegate goes in before Install, so that an answer given during the call itself still
  // finds its receiver.
  engine::MorvaleSdk::SetDelegate(this);
  engine::MorvaleSdk::Install(mSdkSettings);
  return AuthBase::Initial();
}

AuthWait GlobalAndroidMorvaleAuth::Login() {
  // The old result has to go before the wait is handed out, or a second log-in would at once
  // report the outcome of the first.
  mLogin->Clear();
  MorvaleAccountType type = MorvaleAccountType::MRAccountTypeExpress;
  // A session the SDK still holds wins over the chosen type. With none, "Facebook" and "Google"
  // ask for their own service, and other types, "Guest" and "None" included, log in as express.
  if (engine::MorvaleAccount::IsUserLoggedIn()) {
    type = MorvaleAccountType::MRAccountTypeCache;
  } else if (mLoginType == kFacebookLogin) {
    type = MorvaleAccountType::MRAccountTypeFacebook;
  } else if (mLoginType == kGoogleLogin) {
    type = MorvaleAccountType::MRAccountTypeGoogle;
  }
  // Raised before the call, since OnLoginSuccess and OnLoginError drop answers while it is down.
  // It stays up until the log-in has failed or the bind info has been answered too.
  mLoginPending = true;
  engine::MorvaleAccount::Login(type);
  return AuthBase::Login();
}

std::string GlobalAndroidMorvaleAuth::GetId() {
  // Gives "Unknown" before the first log-in; OnLoginSuccess refuses a session with an empty id, so
  // this word does not come from a stored one.
  return mSession && !mSession->Mrid.empty() ? mSession->Mrid : std::string(kUnknownLogin);
}

std::string GlobalAndroidMorvaleAuth::GetKey() {
  return mSession && !mSession->SessionKey.empty() ? mSession->SessionKey : std::string(kUnknownLogin);
}

std::string GlobalAndroidMorvaleAuth::GetDeviceId() { return engine::SystemInfo::deviceUniqueIdentifier(); }

// There are two ways to get ready. If the SDK can already sell, the record is finished one frame
// later; else its helper is started with the store ids of the pay sheet, and OnInitializeSuccess
// or OnInitializeError finishes the record. Without the sheet both id lists go out empty.
AuthWait GlobalAndroidMorvaleAuth::InitialPay(PaySuccessFunc paySuccess, AuthFailFunc payFail) {
  engine::MorvalePayment::SetDelegate(this);
  if (engine::MorvalePayment::CanMakePurchases()) {
    // The record is a coroutine parameter, not a capture: parameters live in the coroutine's
    // frame, while the lambda object and its captures are gone at the end of this statement. The
    // frame's delay also lets the base call below store the callbacks before the step ends.
    Start([](std::shared_ptr<InvokeEnumOpt> record) -> engine::Task {
      co_await engine::NextFrame{};
      record->SetFinish(true);
    }(mPayInitial));
  } else {
    std::vector<std::string> all;
    std::vector<std::string> nonConsumption;
    if (const engine::JsonData* sheet = PayTable::Sheet()) {
      for (std::size_t i = 0; i < sheet->Count(); ++i) {
        const engine::JsonData& row = sheet->At(i);
        all.push_back(PayTable::Column(row, kPayKey));
        // Non-consumables go into both lists: a sheet with one consumable, one non-consumable and
        // one subscription gives three ids in all and one in nonConsumption.
        if (PayTable::RowType(&row) == kPayTypeNonConsumable) nonConsumption.push_back(PayTable::Column(row, kPayKey));
      }
    }
    engine::MorvalePayment::SetNonConsumptionProductIds(nonConsumption);
    engine::MorvalePayment::StartHelper(all);
  }
  return AuthBase::InitialPay(std::move(paySuccess), std::move(payFail));
}

void GlobalAndroidMorvaleAuth::Buy(const std::string& productId, PaySuccessFunc success, AuthFailFunc fail) {
  // Refused before anything is stored, so the callbacks of an earlier purchase stay in place.
  if (!mPayInitial->Successed()) {
    if (fail) fail(AuthError(kLocalRefusalCode, kLocalRefusalCode, kNoInitialPayMessage));
    return;
  }
  // The game passes its own product id while the store knows the pay id; OnPurchaseSuccess
  // translates back.
  const std::string storeId = PayTable::GetPayId(productId);
  if (storeId.empty()) {
    // The store would refuse an empty id without ever answering.
    Debug::LogError("No store product for: " + productId);
    if (fail) fail(AuthError(kLocalRefusalCode, kLocalRefusalCode, "NoStoreProduct"));
    return;
  }
  // The slot is filled before the call so that an immediate answer finds its callbacks. There is
  // one slot, so a new purchase replaces the callbacks of one still waiting.
  mPayCallbackMap[kPurchaseSlot] = Callback{std::move(success), std::move(fail)};
  engine::MorvalePayment::Buy(storeId, kPurchaseSlot);
}

// The answer comes to OnCheckOngoingSubscriptOrders, which takes the two callbacks out and uses
// throughgo, kept by the base, to choose which kinds of order are restored.
void GlobalAndroidMorvaleAuth::CheckRestore(RestoreSuccessFunc success, AuthFailFunc fail, const std::string& throughgo) {
  Debug::Log(std::string("[check] CheckRestore ") + (mPayInitial->Successed() ? "True" : "False"));
  if (!mPayInitial->Successed()) {
    if (fail) fail(AuthError(kLocalRefusalCode, kLocalRefusalCode, kNoInitialPayMessage));
    return;
  }
  Debug::Log("android CheckRestore.");
  mCheckRestoreSuccessFunc = std::move(success);
  mCheckRestoreFailFunc = std::move(fail);
  engine::MorvalePayment::checkOngoingSubscriptOrders();
  AuthBase::CheckRestore(nullptr, nullptr, throughgo);
}

void GlobalAndroidMorvaleAuth::TraceEvent(const std::string& eventName, const std::string& properties) {
  engine::MorvaleSdk::TraceData(eventName, properties,
                                engine::MorvaleDataChannelType::THINKINGGAME | engine::MorvaleDataChannelType::BI);
}

void GlobalAndroidMorvaleAuth::AdjustTraceEvent(const std::string& eventName) {
  engine::MorvaleSdk::TraceData(eventName, kAdjustProperties, engine::MorvaleDataChannelType::ADJUST);
}

void GlobalAndroidMorvaleAuth::SharePic(const std::string& picPath, SocialShareType type, ShareSuccessFunc success,
                                        AuthFailFunc fail) {
  // The base stores the callbacks first, so that a failure early in SharePicture can already reach
  // fail through FailShare.
  AuthBase::SharePic(picPath, type, std::move(success), std::move(fail));
  Debug::Log("load pic:" + picPath);
  Start(SharePicture(this, mAlive, picPath));
}

// Loads the picture, checks it, writes a copy under the app's data path and hands that copy to the
// SDK; OnShareSuccess or OnShareError then ends the share. The path is taken by value and the
// bridge's life is watched through alive, because the task can outlast both the caller's string
// and the bridge.
engine::Task GlobalAndroidMorvaleAuth::SharePicture(GlobalAndroidMorvaleAuth* self, std::weak_ptr<bool> alive,
                                                    std::string picPath) {
  HttpManager* http = HttpManager::GetSingleton();
  if (!http) {
    Debug::LogError("No web client to load the picture.");
    self->FailShare(AuthError(kPictureFailedCode, kPictureFailedCode, kShareFailedMessage));
    co_return;
  }
  auto load = std::make_shared<WaitForHttp>();
  const std::string url = picPath.find("://") == std::string::npos ? "file://" + picPath : picPath;
  http->HttpGet(url, nullptr, load->ProgressCallback(), static_cast<int>(kPictureLoadLimit) + 1);
  const double deadline = engine::Time::realtimeSinceStartup() + kPictureLoadLimit;
  // The wait ends when the load has ended or the deadline has passed, so the code below has to ask
  // KeepWaiting to tell the two apart.
  engine::WaitUntil loadedOrLate([load, deadline] {
    return !load->KeepWaiting() || engine::Time::realtimeSinceStartup() > deadline;
  });
  co_await loadedOrLate;
  // The bridge may have been replaced while the load ran. The steps below use self, so this check
  // must come straight after the wait.
  if (alive.expired()) co_return;
  if (load->KeepWaiting()) {
    Debug::LogError("The picture did not load in time: " + picPath);
    self->FailShare(AuthError(kPictureFailedCode, kPictureFailedCode, kShareFailedMessage));
    co_return;
  }
  // These eight bytes open every PNG file. Comparing them catches a load that succeeded but
  // delivered something else, such as an error page.
  constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
  if (load->Error() || !load->Data().starts_with(kPngSignature)) {
    Debug::LogError(load->Error() ? ErrorMessage(load->Error()) : "The picture is not a PNG: " + picPath);
    self->FailShare(AuthError(kPictureFailedCode, kPictureFailedCode, kShareFailedMessage));
    co_return;
  }
  // Just the file name is kept: "/tmp/shots/a.png" is written as "a.png" directly under the data
  // path, so two sources with the same file name share one target.
  const std::string target =
      engine::Application::persistentDataPath() + "/" + std::filesystem::path(picPath).filename().string();
  const bool written = engine::files::WriteAtomic(target, load->Data());
  std::error_code ignored;
  Debug::Log("target file:" + target + " :" + (written && std::filesystem::exists(target, ignored) ? "True" : "False"));
  if (!written) {
    self->FailShare(AuthError(kPictureFailedCode, kPictureFailedCode, kShareFailedMessage));
    co_return;
  }
  engine::MorvaleFacebook::SetDelegate(self);
  engine::MorvaleFacebook::ShareImage(target);
}

void GlobalAndroidMorvaleAuth::FailShare(const AuthError& error) {
  // The callback is moved out and both members are emptied before the call, so fail runs once at
  // most and may itself start a new share without having the new callbacks wiped afterwards.
  AuthFailFunc fail = std::move(mShareFailFunc);
  mShareFailFunc = nullptr;
  mShareSuccessFunc = nullptr;
  if (fail) fail(error);
}

bool GlobalAndroidMorvaleAuth::LoginAvailable(const std::string& loginType) { return loginType != kAppleLogin; }

AuthWait GlobalAndroidMorvaleAuth::Logout() {
  // The clear comes before the SDK call; the other way round it could wipe an answer given during
  // the call.
  mLogout->Clear();
  engine::MorvaleAccount::Logout();
  return AuthBase::Logout();
}

AuthWait GlobalAndroidMorvaleAuth::BindAccount(const std::string& type) {
  mBindAccount->Clear();
  if (type == kGoogleLogin || type == kFacebookLogin) {
    mBindPending = true;
    engine::MorvaleAccount::BindAccount(type == kGoogleLogin ? MorvaleAccountType::MRAccountTypeGoogle
                                                             : MorvaleAccountType::MRAccountTypeFacebook);
  } else {
    // The service binds no other type and would never answer.
    Debug::LogError("BindAccountError: cannot bind " + type);
    mError = AuthError(kLocalRefusalCode, kLocalRefusalCode, "UnsupportedBindType");
    // Finishing the record here makes the returned wait end at once as a failure, with mError
    // already set for whoever reads it then.
    mBindAccount->SetFinish(false);
    MsgBox::Show(kBindFailedTextId);
  }
  return AuthBase::BindAccount(type);
}

void GlobalAndroidMorvaleAuth::UpdatePlayerInfo() {
  Myself* myself = Myself::GetSingleton();
  const PlayerData* data = myself ? myself->PlayerData() : nullptr;
  if (!data) {
    Debug::LogError("No player record to report.");
    return;
  }
  // The last argument is true as soon as one of the five rights in HoldsBoughtRight is held; the
  // one before it covers the ad ticket alone.
  engine::MorvaleSdk::LogUserInfoUpdate(kUserServerId, GetId(), data->GetNickname(), std::to_string(data->level),
                                        data->infiniteAdTicket ? "1" : "0", HoldsBoughtRight(*data));
}

void GlobalAndroidMorvaleAuth::OnSdkInstallSuccess(const std::string&) {
  // These two delegates wait until the SDK is installed; the payment delegate is set later, by
  // InitialPay.
  engine::MorvaleAccount::SetDelegate(this);
  engine::MorvaleFacebook::SetDelegate(this);
  engine::MorvaleSdk::startGameServer();
  Debug::Log("OnSdkInstallSuccess.");
  mInitial->SetFinish(true);
  // A session kept by the SDK belongs to an account whose kind is not known yet, hence "Unknown";
  // Login then asks for the cached session whatever this value says.
  mLoginType = engine::MorvaleAccount::IsUserLoggedIn() ? kUnknownLogin : kNoneLogin;
}

void GlobalAndroidMorvaleAuth::OnSdkInstallError(const engine::MorvaleError& error) {
  Debug::LogError("morvale initial error:" + std::to_string(error.ErrorCode));
  mInitial->SetFinish(false);
}

void GlobalAndroidMorvaleAuth::OnReceiveNotificationMessage(const std::string& message) {
  Debug::Log("OnReceiveNotificationMessage:" + message);
}

void GlobalAndroidMorvaleAuth::OnPushNotificationClickBack(const std::string&) {}

void GlobalAndroidMorvaleAuth::OnMorvaleSdkPushRegisterReadyMessage(const std::string& message) {
  Debug::Log("OnMorvaleSdkPushRegisterReadyMessage:" + message);
}

void GlobalAndroidMorvaleAuth::OnReceiveMarketingMessage(const std::string& message) {
  Debug::Log("OnReceiveMarketingMessage:" + message);
}

// Takes the first of the two answers a log-in needs. A usable session is stored and the bind info
// requested, with the log-in record left open until that arrives. A null session, or one without
// id or key, ends the log-in as failed.
void GlobalAndroidMorvaleAuth::OnLoginSuccess(const engine::MorvaleSession* session) {
  if (!mInitial->Finished()) {
    LogUnrequested("login success before the service started");
    return;
  }
  if (!mLoginPending) {
    LogUnrequested("login success");
    return;
  }
  if (!session) {
    Debug::LogError("Sdk session is null.");
    FinishLoginFailed(engine::MorvaleError::kUnreadableCode);
    return;
  }
  if (session->Mrid.empty() || session->SessionKey.empty()) {
    // Logging in as "Unknown" would give every such player the same save file.
    Debug::LogError("OnLoginSuccess, Sdk session lacks mrid or session_key: " + session->Describe());
    FinishLoginFailed(engine::MorvaleError::kUnreadableCode);
    return;
  }
  Debug::Log("OnLoginSuccess, Sdk session: " + session->Describe());
  mSession = *session;
  engine::MorvaleSdk::startGameServer();
  engine::MorvaleAccount::GetBindInfo();
}

void GlobalAndroidMorvaleAuth::FinishLoginFailed(std::int64_t code) {
  mLoginPending = false;
  // The error is set before the record is finished, so whoever waits on the record finds the
  // matching reason.
  mError = GlobalAndroidMorvaleAuthError(code, "");
  mLogin->SetFinish(false);
}

void GlobalAndroidMorvaleAuth::OnLoginError(const engine::MorvaleError& error) {
  if (!mLoginPending) {
    LogUnrequested("login error");
    return;
  }
  FinishLoginFailed(error.ErrorCode);
  Debug::LogError("Login error: " + std::to_string(error.ErrorCode));
}

void GlobalAndroidMorvaleAuth::OnLogout(const std::string&) {
  mLogout->SetFinish(true);
  Debug::Log("OnLogout.");
}

void GlobalAndroidMorvaleAuth::OnBindAccountSuccess(const engine::MorvaleSession*) {
  if (!mBindPending) {
    LogUnrequested("bind success");
    return;
  }
  // With the flag down, a second answer to the same request counts as stray and cannot change the
  // result.
  mBindPending = false;
  mBindAccount->SetFinish(true);
}

void GlobalAndroidMorvaleAuth::OnBindAccountError(const engine::MorvaleError& error) {
  if (!mBindPending) {
    LogUnrequested("bind error");
    return;
  }
  mBindPending = false;
  mBindAccount->SetFinish(false);
  Debug::LogError("BindAccountError: " + std::to_string(error.ErrorCode));
  mError = GlobalAndroidMorvaleAuthError(error.ErrorCode, "");
  // A quiet error still fails the binding and reaches the log and mError, but opens no message
  // box.
  if (!mError.IsQuiet()) MsgBox::Show(kBindFailedTextId);
}

// Takes the second answer of a log-in, an object with an array "platform_ids". An empty array
// means a guest; else the first entry alone decides: ["fb_1", "google_2"] gives Facebook, and a
// first entry with neither word gives Guest. Text that cannot be read this way still completes the
// log-in, with the bind type "Unknown".
void GlobalAndroidMorvaleAuth::OnGetBindInfoSuccess(const std::string& bindInfo) {
  if (!mLoginPending) {
    LogUnrequested("bind info");
    return;
  }
  engine::JsonResult<engine::JsonData> parsed = engine::JsonData::Parse(bindInfo);
  const engine::JsonData* ids = parsed.Ok() && parsed.value->IsObject() ? parsed.value->Find("platform_ids") : nullptr;
  if (!ids || !ids->IsArray()) {
    Debug::LogError("[mrsdk] JSON parse error: " + bindInfo);
    FinishLoginWithUnknownBind(engine::MorvaleError::kUnreadableCode);
    return;
  }
  std::string type = kGuestLogin;
  if (ids->Count() > 0) {
    const engine::JsonData& first = ids->At(0);
    // An entry that is not a string is searched in its JSON text, so an object such as
    // {"type":"google"} still counts as Google.
    const std::string id = first.IsString() ? first.GetString() : first.ToJson();
    if (id.find("fb") != std::string::npos) {
      type = kFacebookLogin;
    } else if (id.find("google") != std::string::npos) {
      type = kGoogleLogin;
    }
  }
  mBindType = type;
  mLoginPending = false;
  mLogin->SetFinish(true);
  Debug::Log("login - getbinginfo success:" + mBindType);
}

// The session was already accepted in OnLoginSuccess, so a missing bind type is no reason to fail:
// the log-in succeeds and the code goes to the log.
void GlobalAndroidMorvaleAuth::FinishLoginWithUnknownBind(std::int64_t code) {
  Debug::Log("login - getbindInfo error:" + std::to_string(code));
  mLoginPending = false;
  mLogin->SetFinish(true);
  mBindType = kUnknownLogin;
}

void GlobalAndroidMorvaleAuth::OnGetBindInfoError(const engine::MorvaleError& error) {
  if (!mLoginPending) {
    LogUnrequested("bind info error");
    return;
  }
  FinishLoginWithUnknownBind(error.ErrorCode);
}

void GlobalAndroidMorvaleAuth::OnInitializeSuccess(const std::vector<engine::MorvaleProduct>* products) {
  const std::size_t count = products ? products->size() : 0;
  Debug::Log("[morvalesdk] OnInitializeSuccess products");
  Debug::Log("[morvalesdk] products count " + std::to_string(count) + ", cur count " + std::to_string(mProductList.size()));
  mPayInitial->SetFinish(true);
  // The step has succeeded even when no product list came. The list is filled once; a later answer
  // finds it filled and leaves it as it is.
  if (!mProductList.empty() || !products) return;
  std::string all;
  for (std::size_t i = 0; i < products->size(); ++i) {
    const engine::MorvaleProduct& product = (*products)[i];
    PayProductInfo info;
    info.SetPayId(product.ProductId);
    info.SetTitle(product.Title);
    info.SetDescription(product.Description);
    info.SetPriceCurrencyCode(product.PriceCurrencyCode);
    info.SetFormattedPrice(product.FormattedPrice);
    info.SetPrice(product.Price);
    mProductList.push_back(std::move(info));
    const std::string line = "payProduct " + std::to_string(i) + ", payId:" + product.ProductId + ", title:" + product.Title +
                             ", price:" + std::to_string(product.Price) + ", formated:" + product.FormattedPrice +
                             ", code: " + product.PriceCurrencyCode + ", desc:" + product.Description + " \n";
    Debug::Log(line);
    all += line;
  }
  Debug::Log("[morvalesdk] all products \n" + all);
}

void GlobalAndroidMorvaleAuth::OnInitializeError(const engine::MorvaleError& error) {
  mPayInitial->SetFinish(false);
  Debug::LogError("Pay initial error: " + std::to_string(error.ErrorCode));
  MsgBox::Show(kPayInitialFailedTextId);
}

// Books the goods through the general callback given to InitialPay, then calls the purchaser's
// own. With no purchase waiting the first still runs, so an order that the store completes late is
// delivered too.
void GlobalAndroidMorvaleAuth::OnPurchaseSuccess(const std::string& productId, const std::string& throughCargo) {
  Debug::Log("OnPurchaseSuccess: " + productId + " throughCargo:" + throughCargo);
  const std::string gameId = PayTable::GetProductId(productId);
  // The goods are booked first, so nothing that follows can lose them.
  if (mPaySuccessFunc) mPaySuccessFunc(gameId);
  auto pending = mPayCallbackMap.find(kPurchaseSlot);
  if (pending != mPayCallbackMap.end() && pending->second.SuccessFunc) {
    // Moved out and erased before the call: success may start the next purchase, which fills the
    // same slot, and an erase afterwards would drop its callbacks.
    PaySuccessFunc success = std::move(pending->second.SuccessFunc);
    mPayCallbackMap.erase(pending);
    success(gameId);
  }
  // This gets the store's id, while the callbacks above get the game's.
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnPaymentSuccess(productId);
}

void GlobalAndroidMorvaleAuth::OnPurchaseError(const engine::MorvaleError& error) {
  Debug::LogError("failed to pay, code:" + std::to_string(error.ErrorCode));
  const GlobalAndroidMorvaleAuthError failure(error.ErrorCode, "");
  // One callback at most gets the failure: the purchaser's own if it is waiting, else the general
  // one from InitialPay.
  auto pending = mPayCallbackMap.find(kPurchaseSlot);
  if (pending != mPayCallbackMap.end() && pending->second.FailFunc) {
    AuthFailFunc fail = std::move(pending->second.FailFunc);
    mPayCallbackMap.erase(pending);
    fail(failure);
    return;
  }
  if (mPayFailFunc) mPayFailFunc(failure);
}

void GlobalAndroidMorvaleAuth::OnCheckOngoingSubscriptOrders(const std::vector<engine::MorvaleSubscriptProduct>* orders) {
  // Both callbacks leave the members before either is called, so a callback may ask for another
  // restore and its new callbacks survive.
  RestoreSuccessFunc success = std::move(mCheckRestoreSuccessFunc);
  AuthFailFunc fail = std::move(mCheckRestoreFailFunc);
  mCheckRestoreSuccessFunc = nullptr;
  mCheckRestoreFailFunc = nullptr;
  if (!orders) {
    // Reporting no orders would withdraw rights the player still holds.
    if (fail) fail(GlobalAndroidMorvaleAuthError(engine::MorvaleError::kUnreadableCode, ""));
    return;
  }
  if (!success) LogUnrequested("restore orders");
  Debug::Log("[check] OnCheckOngoingSubscriptOrders " + std::to_string(orders->size()));
  for (std::size_t i = 0; i < orders->size(); ++i)
    Debug::Log("[check] OngoingSubscriptOrders " + std::to_string(i) + ", " + (*orders)[i].productId);
  // With the filter "subscribe" and orders for one subscription and one non-consumable, the
  // subscription alone is booked and listed. An order that has no row in the pay sheet, or a row
  // of another type, is logged and skipped without stopping the rest.
  std::vector<std::string> restored;
  for (const engine::MorvaleSubscriptProduct& order : *orders) {
    const std::string gameId = PayTable::GetProductId(order.productId);
    const engine::JsonData* row = PayTable::GetProduct(order.productId);
    if (!row) {
      Debug::LogError("No exist product: " + gameId);
      continue;
    }
    const int type = PayTable::RowType(row);
    bool take = false;
    if (type == kPayTypeNonConsumable) {
      take = FilterTakes(mCheckRestoreThroughGo, kRestoreNonConsumption);
    } else if (type == kPayTypeSubscription) {
      take = FilterTakes(mCheckRestoreThroughGo, kRestoreSubscribe);
    } else {
      Debug::LogError("Unknown ProductType: " + gameId);
      continue;
    }
    if (!take) continue;
    if (mPaySuccessFunc) mPaySuccessFunc(gameId);
    restored.push_back(gameId);
  }
  // By now each restored order has been booked through mPaySuccessFunc, if set. An empty order
  // list arrives here as an empty result, which tells the caller that nothing is held, unlike the
  // null case above.
  if (success) success(restored);
}

void GlobalAndroidMorvaleAuth::OnShareSuccess(const std::string&) {
  // As in FailShare, both members are emptied before the call, so a second answer finds no
  // callback and is logged as unrequested.
  ShareSuccessFunc success = std::move(mShareSuccessFunc);
  mShareSuccessFunc = nullptr;
  mShareFailFunc = nullptr;
  if (success) {
    success();
  } else {
    LogUnrequested("share success");
  }
}

void GlobalAndroidMorvaleAuth::OnShareError(const engine::MorvaleError& error) {
  Debug::LogError("shareToFb error:" + std::to_string(error.ErrorCode));
  FailShare(GlobalAndroidMorvaleAuthError(error.ErrorCode, ""));
}

}  // namespace vh
