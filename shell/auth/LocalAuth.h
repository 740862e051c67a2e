#pragma once
// The bridge of a local build without the maker's SDK: its steps succeed at once, and no
// account is logged in.
#include <memory>

#include "core/async/InvokeEnumOpt.h"
#include "shell/auth/IAuth.h"

namespace vh {

class LocalAuth final : public IAuth {
 public:
  std::shared_ptr<engine::WaitObject> Initial() override;
  bool IsInitialSuccessed() override { return mInitial && mInitial->Successed(); }
  std::shared_ptr<engine::WaitObject> Logout() override;
  bool IsLogoutSuccessed() override { return mLogout && mLogout->Successed(); }

  std::string GetId() override { return "Unknown"; }
  std::string GetKey() override { return "Unknown"; }
  bool IsLoginSuccessed() override { return false; }
  void TraceEvent(const std::string&, const std::string&) override {}

 private:
  std::shared_ptr<InvokeEnumOpt> mInitial;
  std::shared_ptr<InvokeEnumOpt> mLogout;
};

}  // namespace vh
