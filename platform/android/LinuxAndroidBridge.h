#pragma once
// The bridge on a desktop: there is no Android runtime behind it.
#include "platform/android/IAndroidBridge.h"
#include "platform/android/IAndroidPermissionPlugin.h"

namespace engine {

class LinuxAndroidBridge final : public IAndroidBridge {
 public:
  bool HasClass(const std::string&) override { return false; }
  bool CallStatic(const std::string&, const std::string&, const std::vector<AndroidValue>&) override { return false; }
  std::optional<std::string> CurrentActivityPackageName() override { return std::nullopt; }
  std::optional<std::string> StartActivity(const AndroidIntent& intent) override;
};

// The desktop grants every permission at once.
class LinuxPermissionPlugin final : public IAndroidPermissionPlugin {
 public:
  void RequestPermission(const std::string& permission, Answers answers) override;
};

}  // namespace engine
