#pragma once
// Installs the account bridge at start-up.
#include <memory>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "shell/auth/IAuth.h"

namespace vh {

class AuthManager : public Singleton<AuthManager>, public IManagerBase {
 public:
  void Initial() override;
  void Release() override {}

  IAuth* Auth() const { return mAuth.get(); }
  void SetAuth(std::unique_ptr<IAuth> auth) { mAuth = std::move(auth); }

 private:
  std::unique_ptr<IAuth> mAuth;
};

}  // namespace vh
