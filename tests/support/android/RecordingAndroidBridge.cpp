/*
 * Stands in for the Android bridge in tests, turning static calls into text and storing intents so
 * that a test can compare them afterwards.
 */
#include "tests/support/android/RecordingAndroidBridge.h"

#include "platform/android/AndroidPlatform.h"

namespace vhtest {

// Both ends set one global slot, so a second bridge alive at the same time would be uninstalled
// when the first goes.
RecordingAndroidBridge::RecordingAndroidBridge() { engine::AndroidPlatform::SetBridge(this); }
RecordingAndroidBridge::~RecordingAndroidBridge() { engine::AndroidPlatform::SetBridge(nullptr); }

bool RecordingAndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                        const std::vector<engine::AndroidValue>& args) {
  // A call on an unlisted class reports failure and leaves no trace in calls.
  if (!HasClass(className)) return false;
  std::string call = className + "." + method + "(";
  for (std::size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + engine::DescribeAndroidValue(args[i]);
  calls.push_back(call + ")");
  return true;
}

std::optional<std::string> RecordingAndroidBridge::CurrentActivityPackageName() {
  if (package.empty()) return std::nullopt;
  return package;
}

std::optional<std::string> RecordingAndroidBridge::StartActivity(const engine::AndroidIntent& intent) {
  // Stored before the result is given, so a start that fails with startError is recorded too.
  intents.push_back(intent);
  return startError;
}

}  // namespace vhtest
