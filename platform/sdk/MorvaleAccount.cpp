/*
 * Sends account requests to the native side and turns the named answers into delegate calls.
 * Login, log-out, binding and bind info return nothing here; their outcome comes later through
 * ReceiveMessage. Only the login check uses the direct answer of the native call.
 */
#include "platform/sdk/MorvaleAccount.h"

#include <optional>

namespace engine {

// Names are compared exactly as spelled here. A known name returns true even when no delegate is
// set, and false means that the name belongs to no branch.
bool MorvaleAccount::ReceiveMessage(std::string_view name, const std::any& arg) {
  IDelegate* target = GetDelegate();
  const std::string text = Payload(arg);
  if (name == "OnAccountLoginSuccess") {
    std::optional<MorvaleSession> session = MorvaleSession::Parse(text);
    Debug::Log("[mrsdk] Account Login Success: " + (session ? session->Describe() : std::string("no session")) + ".");
    // The session is a local of this branch, so the pointer is good only during the call; a
    // delegate that needs it later must copy it.
    if (target) target->OnLoginSuccess(session ? &*session : nullptr);
  } else if (name == "OnAccountLoginError") {
    MorvaleError error = MorvaleError::Parse(text);
    Debug::Log("[mrsdk] Account Login Error: " + std::to_string(error.ErrorCode) + ".");
    if (target) target->OnLoginError(error);
  } else if (name == "OnAccountLogout") {
    Debug::Log("[mrsdk] Account Logout: " + text + ".");
    if (target) target->OnLogout(text);
  } else if (name == "OnAccountBindAccountSuccess") {
    std::optional<MorvaleSession> session = MorvaleSession::Parse(text);
    if (target) target->OnBindAccountSuccess(session ? &*session : nullptr);
  } else if (name == "OnAccountBindAccountError") {
    // Parsed before the delegate check, so the error payload is logged even when nobody listens.
    MorvaleError error = MorvaleError::Parse(text);
    if (target) target->OnBindAccountError(error);
  } else if (name == "OnAccountGetBindInfoSucess") {
    if (target) target->OnGetBindInfoSuccess(text);
  } else if (name == "OnAccountGetBindInfoError") {
    MorvaleError error = MorvaleError::Parse(text);
    if (target) target->OnGetBindInfoError(error);
  } else {
    return false;
  }
  return true;
}

bool MorvaleAccount::IsUserLoggedIn() { return GetDelegate() && CallNative("isUserLoggedIn"); }

// The kind travels as a 64-bit number because NativeArg has no enum alternative:
// MRAccountTypeApple is sent as 12.
void MorvaleAccount::Login(MorvaleAccountType type) { CallNative("login", {static_cast<std::int64_t>(type)}); }

void MorvaleAccount::Logout() { CallNative("logout"); }

void MorvaleAccount::BindAccount(MorvaleAccountType type) { CallNative("bind", {static_cast<std::int64_t>(type)}); }

void MorvaleAccount::GetBindInfo() { CallNative("getBindSocialInfo"); }

}  // namespace engine
