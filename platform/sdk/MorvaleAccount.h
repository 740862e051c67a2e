#pragma once
// The maker SDK's account component: login, log-out, binding and the bind info.
#include <string>

#include "platform/sdk/MorvaleAccountType.h"
#include "platform/sdk/MorvaleComponent.h"
#include "platform/sdk/MorvaleError.h"
#include "platform/sdk/MorvaleSession.h"

namespace engine {

class IMorvaleAccountDelegate {
 public:
  virtual ~IMorvaleAccountDelegate() = default;
  // Null when the answer held no readable session.
  virtual void OnLoginSuccess(const MorvaleSession* session) = 0;
  virtual void OnLoginError(const MorvaleError& error) = 0;
  virtual void OnLogout(const std::string& message) = 0;
  virtual void OnBindAccountSuccess(const MorvaleSession* session) = 0;
  virtual void OnBindAccountError(const MorvaleError& error) = 0;
  // The bind info JSON text, unchanged.
  virtual void OnGetBindInfoSuccess(const std::string& bindInfo) = 0;
  virtual void OnGetBindInfoError(const MorvaleError& error) = 0;
};

class MorvaleAccount final : public MorvaleComponent<MorvaleAccount, IMorvaleAccountDelegate> {
 public:
  using IDelegate = IMorvaleAccountDelegate;
  static constexpr const char* kClassName = "MorvaleAccount";

  bool ReceiveMessage(std::string_view name, const std::any& arg) override;

  // False without asking while no delegate is set.
  static bool IsUserLoggedIn();
  static void Login(MorvaleAccountType type);
  static void Logout();
  static void BindAccount(MorvaleAccountType type);
  static void GetBindInfo();
};

}  // namespace engine
