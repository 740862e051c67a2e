#pragma once

namespace vh {

// A pending operation that reports when it has ended.
class IEnumOpt {
 public:
  virtual ~IEnumOpt() = default;
  virtual bool Finished() const = 0;
};

}  // namespace vh
