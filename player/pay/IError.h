#pragma once
// An error as its callers read it.
#include <cstdint>
#include <string>

namespace vh {

class IError {
 public:
  virtual ~IError() = default;
  virtual std::int64_t ErrorCode() const = 0;
  virtual const std::string& Message() const = 0;
};

}  // namespace vh
