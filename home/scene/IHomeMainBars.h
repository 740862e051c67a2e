#pragma once
// The main window's bars as the home sees them: slid away while a variant is chosen. The shell
// installs it with ServiceProvider<IHomeMainBars>; without it the bars stay.
#include "core/switch/ServiceProvider.h"

namespace vh {

class IHomeMainBars {
 public:
  virtual ~IHomeMainBars() = default;
  virtual void MoveOut() = 0;
  virtual void MoveIn() = 0;

  static void BarsOut() {
    if (IHomeMainBars* bars = ServiceProvider<IHomeMainBars>::Get()) bars->MoveOut();
  }
  static void BarsIn() {
    if (IHomeMainBars* bars = ServiceProvider<IHomeMainBars>::Get()) bars->MoveIn();
  }
};

}  // namespace vh
