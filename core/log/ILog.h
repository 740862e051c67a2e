#pragma once
// A sink of the log manager: a log handler that can be released.
#include "platform/log/Debug.h"

namespace vh {

class ILog : public engine::ILogHandler {
 public:
  virtual void Release() = 0;
};

}  // namespace vh
