#pragma once
// The native side of the maker SDK: static methods called by class and method name, and
// answers that come back as named messages with one JSON text payload, addressed to the object
// a component registered. The components poll the answers once a frame on the main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using NativeArg = std::variant<bool, std::int64_t, std::string>;

struct NativeMessage {
  std::string objectName;
  std::string name;
  std::string payload;
};

class INativeSdk {
 public:
  virtual ~INativeSdk() = default;
  // The answer of a query (false for every call that answers nothing).
  virtual bool Call(std::string_view className, std::string_view method, const std::vector<NativeArg>& args) = 0;
  // The answers that arrived since the last call, in arrival order.
  virtual std::vector<NativeMessage> TakeMessages() = 0;

  // None on a platform without the SDK: calls then reach nobody and answer false.
  static void Install(std::shared_ptr<INativeSdk> sdk);
  static INativeSdk* Current();
};

}  // namespace engine
