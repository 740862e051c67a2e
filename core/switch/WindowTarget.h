#pragma once
// A target whose content is a window opened on the active stack.
#include <optional>
#include <string>
#include <vector>

#include "core/switch/ISwitchTarget.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace vh {

class WindowTarget final : public ISwitchTarget {
 public:
  WindowTarget(std::string windowName, std::string groupName, std::optional<std::vector<std::string>> subGroupName,
               SwitchParams param);

  // Opens the window in this one call, while the loading window covers the screen.
  WaitReturn Preload() override;
  WaitReturn Postload() override { return WaitReturn::Continue; }
  // Destroys the window; it closes and gives back its bundle references as every window does.
  void Release() override;
  TargetType Type() const override { return mType; }
  void SetType(TargetType type) { mType = type; }
  void SetParam(const SwitchParams& param) override { mParam = param; }

  const std::string& WindowName() const { return mWindowName; }
  const std::string& GroupName() const { return mGroupName; }
  const SwitchParams& Param() const { return mParam; }
  engine::GameObject* Window() const { return mWindow.get(); }

 private:
  std::string mWindowName;
  std::string mGroupName;
  std::optional<std::vector<std::string>> mSubGroupName;
  SwitchParams mParam;
  engine::Ref<engine::GameObject> mWindow;
  TargetType mType = TargetType::None;
};

}  // namespace vh
