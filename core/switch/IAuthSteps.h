#pragma once
// The account bridge's asynchronous steps that start-up and log-out wait for; the shell's
// bridge implements them.
#include <memory>

#include "platform/loop/WaitObject.h"

namespace vh {

class IAuthSteps {
 public:
  virtual ~IAuthSteps() = default;
  // Starts the maker's SDK; the wait ends when it has answered.
  virtual std::shared_ptr<engine::WaitObject> Initial() = 0;
  virtual bool IsInitialSuccessed() = 0;
  virtual std::shared_ptr<engine::WaitObject> Logout() = 0;
  virtual bool IsLogoutSuccessed() = 0;
};

}  // namespace vh
