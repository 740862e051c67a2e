// What the game's own registration gives the profile: the achievement page's service always,
// the debug panel behind the 22nd tap only in a debug-tools build.
#include <gtest/gtest.h>

#include "app/StartScene.h"
#include "core/switch/ServiceProvider.h"
#include "platform/reflect/Registry.h"
#include "player/profile/IProfileAchievements.h"
#include "player/profile/IProfileDebugPanel.h"

namespace {

TEST(ProfileRegistrationTest, TheGameInstallsTheDebugPanelOnlyWithTheDebugToolsSetting) {
#if VH_DEBUG_TOOLS
  const bool withTools = true;
#else
  const bool withTools = false;
#endif
  vh::ServiceProvider<vh::IProfileDebugPanel>::Uninstall();
  vh::ServiceProvider<vh::IProfileAchievements>::Uninstall();
  engine::Registry registry;
  vh::app::RegisterGameComponents(registry);
  EXPECT_EQ(vh::ServiceProvider<vh::IProfileDebugPanel>::Get() != nullptr, withTools);
  EXPECT_NE(vh::ServiceProvider<vh::IProfileAchievements>::Get(), nullptr);
  for (const char* type : {"ProfileWindow", "ProfileAchNode", "ProfileAvatarNode", "ProfileAvatarItem"})
    EXPECT_NE(registry.FindComponent(type), nullptr) << type;
  vh::ServiceProvider<vh::IProfileDebugPanel>::Uninstall();
  vh::ServiceProvider<vh::IProfileAchievements>::Uninstall();
}

}  // namespace
