#pragma once
// What a cell of a recycling loop list answers: it is filled from a parameter array when the
// list shows it, and reset when the list takes it back for another entry.
#include "ui/windows/WindowParams.h"

namespace vh {

class ILoopScrollCellBase {
 public:
  virtual ~ILoopScrollCellBase() = default;
  virtual void Initial(const WindowParams& param) = 0;
  virtual void ScrollCellReturn() = 0;
};

}  // namespace vh
