#pragma once
// An Android bridge that records each call. Classes are found when listed in `classes`; the
// current activity's package is `package` (none when empty); StartActivity fails with
// `startError` when that is set. Installs itself while it lives.
#include <set>
#include <string>
#include <vector>

#include "platform/android/IAndroidBridge.h"

namespace vhtest {

class RecordingAndroidBridge final : public engine::IAndroidBridge {
 public:
  RecordingAndroidBridge();
  ~RecordingAndroidBridge() override;

  std::set<std::string> classes;
  std::string package = "com.vesperhollow.game";
  std::optional<std::string> startError;
  // "<class>.<method>(<arg>, <arg>...)" per static call made on a found class.
  std::vector<std::string> calls;
  std::vector<engine::AndroidIntent> intents;

  bool HasClass(const std::string& className) override { return classes.contains(className); }
  bool CallStatic(const std::string& className, const std::string& method,
                  const std::vector<engine::AndroidValue>& args) override;
  std::optional<std::string> CurrentActivityPackageName() override;
  std::optional<std::string> StartActivity(const engine::AndroidIntent& intent) override;
};

}  // namespace vhtest
