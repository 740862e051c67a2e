/*
 * Implements the real-time wait by fixing a deadline at construction and comparing the loop's real
 * clock with it on each poll.
 */
#include "platform/loop/WaitObject.h"

#include "platform/loop/Time.h"

namespace engine {

WaitForSecondsRealtime::WaitForSecondsRealtime(double seconds) : mUntil(Time::realtimeSinceStartup() + seconds) {}

bool WaitForSecondsRealtime::KeepWaiting() { return Time::realtimeSinceStartup() < mUntil; }

}  // namespace engine
