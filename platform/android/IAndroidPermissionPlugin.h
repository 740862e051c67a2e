#pragma once
// The runtime-permission plugin: asks for one permission by its Android name; exactly one of
// the three answers arrives, later or at once, each given the permission name.
#include <functional>
#include <string>

namespace engine {

class IAndroidPermissionPlugin {
 public:
  using Answer = std::function<void(const std::string& permission)>;
  struct Answers {
    Answer granted;
    Answer denied;
    Answer deniedAndDontAskAgain;
  };

  virtual ~IAndroidPermissionPlugin() = default;
  virtual void RequestPermission(const std::string& permission, Answers answers) = 0;
};

}  // namespace engine
