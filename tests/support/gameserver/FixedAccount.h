#pragma once
// A login bridge that always answers one account, for clients of the test game server: its id
// and session key are the account name, which the server's cookie then names.
#include <string>
#include <utility>

#include "core/net/IAuthBridge.h"

namespace vhtest {

class FixedAccount final : public vh::IAuthBridge {
 public:
  explicit FixedAccount(std::string account) : mAccount(std::move(account)) {}

  std::string GetId() override { return mAccount; }
  std::string GetKey() override { return mAccount; }
  bool IsLoginSuccessed() override { return true; }
  void TraceEvent(const std::string&, const std::string&) override {}

 private:
  std::string mAccount;
};

}  // namespace vhtest
