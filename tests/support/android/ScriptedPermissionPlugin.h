#pragma once
// A permission plugin that answers each request with the next scripted answer, at once; with
// the script used up the request is held until the test answers it. Installs itself while it
// lives.
#include <deque>
#include <string>
#include <vector>

#include "platform/android/IAndroidPermissionPlugin.h"

namespace vhtest {

class ScriptedPermissionPlugin final : public engine::IAndroidPermissionPlugin {
 public:
  enum class Answer { Granted, Denied, DeniedAndDontAskAgain };

  ScriptedPermissionPlugin();
  ~ScriptedPermissionPlugin() override;

  std::deque<Answer> script;
  // The permission names asked for, in order.
  std::vector<std::string> requests;

  void RequestPermission(const std::string& permission, Answers answers) override;
  // Answers the held request, if any.
  void Reply(Answer answer);

 private:
  std::string mHeldPermission;
  Answers mHeld;
};

}  // namespace vhtest
