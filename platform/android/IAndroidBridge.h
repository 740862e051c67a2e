#pragma once
// The engine's bridge to the Android runtime. Every call reports failure as a value: the class
// not found, no current activity, or the error text of a failed start.
#include <optional>
#include <string>
#include <vector>

#include "platform/android/AndroidIntent.h"
#include "platform/android/AndroidValue.h"

namespace engine {

class IAndroidBridge {
 public:
  virtual ~IAndroidBridge() = default;

  // Whether the class can be obtained by its full name.
  virtual bool HasClass(const std::string& className) = 0;
  // Calls a static void method; false when the class is not found.
  virtual bool CallStatic(const std::string& className, const std::string& method, const std::vector<AndroidValue>& args) = 0;
  // The package name of the application's current activity; none without an activity.
  virtual std::optional<std::string> CurrentActivityPackageName() = 0;
  // Starts the intent from the current activity; the error text when that fails.
  virtual std::optional<std::string> StartActivity(const AndroidIntent& intent) = 0;
};

}  // namespace engine
