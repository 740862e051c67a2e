#pragma once

namespace vh {

// A manager under the global object: set up once at start-up, torn down at shut-down, both in
// collection order.
class IManagerBase {
 public:
  virtual ~IManagerBase() = default;
  virtual void Initial() = 0;
  virtual void Release() = 0;
};

}  // namespace vh
