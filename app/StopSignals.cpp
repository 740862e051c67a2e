/*
 * Handlers installed for the object's lifetime record the latest signal in one process-wide flag,
 * which Received() reads.
 */
#include "app/StopSignals.h"

namespace vh::app {
namespace {

volatile std::sig_atomic_t gReceived = 0;

extern "C" void RememberStop(int signal) { gReceived = signal; }

}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers go in, so an early signal is not wiped.
  gReceived = 0;
  struct sigaction action {};
  action.sa_handler = RememberStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &mPreviousInt);
  sigaction(SIGTERM, &action, &mPreviousTerm);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &mPreviousInt, nullptr);
  sigaction(SIGTERM, &mPreviousTerm, nullptr);
}

int StopSignals::Received() { return gReceived; }

}  // namespace vh::app
