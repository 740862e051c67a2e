#pragma once

namespace vh {

// A rate limiter on the game clock.
class ICoolDown {
 public:
  virtual ~ICoolDown() = default;
  // True when the cool-down has passed, and it starts again from now; false otherwise.
  virtual bool Hit() = 0;
  // The last hit becomes game time 0.
  virtual void Clear() = 0;
};

}  // namespace vh
