#pragma once
// SIGINT and SIGTERM ask the run to stop after the current frame, as a quit does, instead of
// killing it before anything is saved. The previous handlers come back when this goes.
#include <csignal>

namespace vh::app {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked to stop, or 0.
  static int Received();

 private:
  struct sigaction mPreviousInt {};
  struct sigaction mPreviousTerm {};
};

}  // namespace vh::app
