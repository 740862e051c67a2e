/*
 * Builds the setting for the SDK tests: a fake native side, the components on one global object, a
 * steppable game and a delegate that writes down what it hears. A test sets the delegates, calls
 * the SDK or sends native messages, steps the game and then compares the recorded events and
 * records. The delegates and the native side are registered globally, so the world undoes both
 * when it is destroyed, and two worlds should not exist at once.
 */
#pragma once
// The SDK's components on a global object of a stepped frame loop, a scripted native side and
// one delegate that records every answer it is given.
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/sdk/MorvaleAccount.h"
#include "platform/sdk/MorvaleFacebook.h"
#include "platform/sdk/MorvalePayment.h"
#include "platform/sdk/MorvaleNaver.h"
#include "platform/sdk/MorvaleSdk.h"
#include "platform/sdk/MorvaleUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/sdk/FakeNativeSdk.h"

namespace vhtest {

// One object implements all four interfaces, so answers from different components land in a single
// list and their relative order is kept.
class RecordingSdkDelegate final : public engine::IMorvaleSdkDelegate,
                                   public engine::IMorvaleAccountDelegate,
                                   public engine::IMorvalePaymentDelegate,
                                   public engine::IMorvaleFacebookDelegate {
 public:
  // One line per answer, as a name followed by a colon and the text, code or count where there is
  // one.
  std::vector<std::string> events;
  // Only readable sessions are stored, so an index here does not match the position in events.
  std::vector<engine::MorvaleSession> sessions;
  std::vector<engine::MorvaleError> errors;
  // Holds the last readable list only: a new one replaces it, and an unreadable one leaves the
  // earlier contents in place.
  std::vector<engine::MorvaleProduct> products;
  std::vector<engine::MorvaleSubscriptProduct> orders;

  void OnSdkInstallSuccess(const std::string& config) override { events.push_back("InstallSuccess:" + config); }
  void OnSdkInstallError(const engine::MorvaleError& error) override { Error("InstallError", error); }
  void OnReceiveNotificationMessage(const std::string& text) override { events.push_back("Notification:" + text); }
  void OnPushNotificationClickBack(const std::string& text) override { events.push_back("ClickBack:" + text); }
  void OnMorvaleSdkPushRegisterReadyMessage(const std::string& text) override { events.push_back("PushReady:" + text); }
  void OnReceiveMarketingMessage(const std::string& text) override { events.push_back("Marketing:" + text); }

  void OnLoginSuccess(const engine::MorvaleSession* session) override { Session("LoginSuccess", session); }
  void OnLoginError(const engine::MorvaleError& error) override { Error("LoginError", error); }
  void OnLogout(const std::string& text) override { events.push_back("Logout:" + text); }
  void OnBindAccountSuccess(const engine::MorvaleSession* session) override { Session("BindSuccess", session); }
  void OnBindAccountError(const engine::MorvaleError& error) override { Error("BindError", error); }
  void OnGetBindInfoSuccess(const std::string& info) override { events.push_back("BindInfo:" + info); }
  void OnGetBindInfoError(const engine::MorvaleError& error) override { Error("BindInfoError", error); }

  void OnInitializeSuccess(const std::vector<engine::MorvaleProduct>* list) override {
    // A null list means the payload could not be read, which is recorded differently from a list
    // that was read.
    events.push_back(list ? "PayInitSuccess" : "PayInitSuccess:unreadable");
    if (list) products = *list;
  }
  void OnInitializeError(const engine::MorvaleError& error) override { Error("PayInitError", error); }
  void OnPurchaseSuccess(const std::string& id, const std::string& cargo) override {
    events.push_back("Purchase:" + id + "/" + cargo);
  }
  void OnPurchaseError(const engine::MorvaleError& error) override { Error("PurchaseError", error); }
  void OnCheckOngoingSubscriptOrders(const std::vector<engine::MorvaleSubscriptProduct>* list) override {
    // An empty list is recorded as "Orders:0" and a null one as "Orders:unreadable", so tests can
    // tell the two apart.
    events.push_back(list ? "Orders:" + std::to_string(list->size()) : "Orders:unreadable");
    if (list) orders = *list;
  }

  void OnShareSuccess(const std::string& text) override { events.push_back("ShareSuccess:" + text); }
  void OnShareError(const engine::MorvaleError& error) override { Error("ShareError", error); }

 private:
  // Stores a copy, so the record can be checked after the callback has returned, whatever happens
  // to the session passed in. A null session leaves just the ":none" event.
  void Session(const std::string& what, const engine::MorvaleSession* session) {
    events.push_back(what + (session ? "" : ":none"));
    if (session) sessions.push_back(*session);
  }
  // Adds to both lists, so errors has one entry for each error event, in the same order.
  void Error(const std::string& what, const engine::MorvaleError& error) {
    events.push_back(what + ":" + std::to_string(error.ErrorCode));
    errors.push_back(error);
  }
};

class SdkTestWorld {
 public:
  // The fake native side is installed before the components exist, so whatever they ask of it
  // reaches the fake. The payment and Facebook components are not added here, because the core
  // adds them to its own object.
  SdkTestWorld() {
    sdk = FakeNativeSdk::Install();
    global = engine::GameObject::Create("GlobalObjects");
    global->AddComponent<engine::MorvaleSdk>();
    global->AddComponent<engine::MorvaleAccount>();
  }
  // Runs before the members are destroyed, so target is still valid while it is being
  // unregistered. Without this, the next test would find a delegate already set, one that points
  // to a destroyed object.
  ~SdkTestWorld() {
    engine::MorvaleSdk::ClearDelegate(&target);
    engine::MorvaleAccount::ClearDelegate(&target);
    engine::MorvalePayment::ClearDelegate(&target);
    engine::MorvaleFacebook::ClearDelegate(&target);
    engine::INativeSdk::Install(nullptr);
  }
  SdkTestWorld(const SdkTestWorld&) = delete;
  SdkTestWorld& operator=(const SdkTestWorld&) = delete;

  // Not part of the constructor, so tests can check the behaviour without a delegate. Each call
  // also sends a setCallbackObject to the native side, which leaves four entries in the call list.
  void SetAllDelegates() {
    engine::MorvaleSdk::SetDelegate(&target);
    engine::MorvaleAccount::SetDelegate(&target);
    engine::MorvalePayment::SetDelegate(&target);
    engine::MorvaleFacebook::SetDelegate(&target);
  }

  // The log is declared first, so it is there before the game and the components start and goes
  // away after the game.
  LogCapture log;
  TestGame game;
  std::shared_ptr<FakeNativeSdk> sdk;
  engine::GameObject* global = nullptr;
  RecordingSdkDelegate target;
};

}  // namespace vhtest
