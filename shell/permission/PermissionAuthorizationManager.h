#pragma once
// Microphone checks over the platform's authorisation; nothing in the game calls them.
#include <memory>
#include <string_view>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/loop/WaitObject.h"

namespace vh {

class PermissionAuthorizationManager : public Singleton<PermissionAuthorizationManager>, public IManagerBase {
 public:
  void Initial() override {}
  void Release() override {}

  // The platform reports the microphone as authorised; on Linux it always is.
  bool HasMicrophone() const;
  // For "Microphone" while the microphone is not authorised: the platform's pending request;
  // otherwise nothing.
  std::shared_ptr<engine::WaitObject> RequestPermission(std::string_view key);
  // The key contains the name of a permission kind.
  static bool IsContainsPermission(std::string_view key);
  void OpenSetting() {}
};

}  // namespace vh
