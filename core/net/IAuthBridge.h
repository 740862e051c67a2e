#pragma once
// What the network code needs of the account bridge of the shell; the shell's bridge
// implements it and is handed in at start-up, so this layer does not depend on the shell.
#include <functional>
#include <string>

namespace vh {

class IAuthBridge {
 public:
  virtual ~IAuthBridge() = default;
  // The account id, "Unknown" when there is none.
  virtual std::string GetId() = 0;
  // The session key of the logged-in account, "Unknown" when there is none.
  virtual std::string GetKey() = 0;
  virtual bool IsLoginSuccessed() = 0;
  // An analytics event whose properties are the text of a JSON object.
  virtual void TraceEvent(const std::string& eventName, const std::string& properties) = 0;
};

// Reads the bridge in force when it is needed; may answer null before the shell installed one.
using AuthProvider = std::function<IAuthBridge*()>;

}  // namespace vh
