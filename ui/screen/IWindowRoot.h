#pragma once
// Marks the root component of a window that a window stack places: components beside it take
// their layout only when the stack sends kInitialByWindow, after stretching the window.
namespace vh {

inline constexpr const char* kInitialByWindow = "InitialByWindow";

class IWindowRoot {
 public:
  virtual ~IWindowRoot() = default;
};

}  // namespace vh
