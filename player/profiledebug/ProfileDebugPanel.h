#pragma once
// Opens the experience panel "DebugExpWindow" of UI group "profile" on the active window stack.
#include "player/profile/IProfileDebugPanel.h"

namespace vh {

class ProfileDebugPanel : public IProfileDebugPanel {
 public:
  static constexpr const char* kWindowName = "DebugExpWindow";
  static constexpr const char* kUIGroup = "profile";

  void Open() override;
};

// From now on the profile's 22nd tap on the character opens the panel.
void InstallProfileDebugTools();

}  // namespace vh
