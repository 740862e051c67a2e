#pragma once
// Logs out of the SDK behind the loading window and brings back the opening window.
#include <memory>

#include "core/switch/ISwitchTarget.h"
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace vh {

inline constexpr const char* kLogoutSuccessLog = "logout success.";
inline constexpr const char* kLogoutErrorLog = "logout error.";
inline constexpr const char* kLoginTypeKey = "__LoginType__";
inline constexpr const char* kOpeningUIGroup = "opening";

class LogoutTarget final : public ISwitchTarget {
 public:
  WaitReturn Preload() override;
  WaitReturn Postload() override;
  void Release() override;
  TargetType Type() const override { return TargetType::None; }
  void SetParam(const SwitchParams&) override {}

 private:
  static engine::Task LogoutTask(std::shared_ptr<bool> finished);

  engine::Ref<engine::GameObject> mWindow;
  // Shared with the log-out task, which may outlive the target.
  std::shared_ptr<bool> mLogoutFinished = std::make_shared<bool>(false);
};

}  // namespace vh
