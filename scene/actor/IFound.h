#pragma once
// A found condition of an actor; it reports through its callback when it becomes met.
#include <functional>

namespace vh {

class IFound {
 public:
  using FoundFunc = std::function<void(IFound*)>;

  virtual ~IFound() = default;
  virtual bool IsFound() const = 0;
  virtual void SetFoundFunc(FoundFunc func) = 0;
  virtual void SetFound() = 0;
};

}  // namespace vh
