/*
 * Adds the profile's components to the reflection registry, each under a string name with the
 * members that can be reached by name. It is a single pass that keeps no state: the wardrobe's
 * components go in first, then the icon, the opener, the achievement page and the window. The
 * compiler checks each member pointer but not the string beside it, so the two have to be kept in
 * step by hand.
 */
#include "player/profile/ProfileRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/profile/ProfileAchNode.h"
#include "player/profile/ProfileIcon.h"
#include "player/profile/ProfileWindow.h"
#include "player/profile/TempOpenProfileWindow.h"
#include "player/wardrobe/WardrobeRegistration.h"

namespace vh {

void RegisterProfileComponents(engine::Registry& registry) {
  using engine::Field;
  RegisterWardrobeComponents(registry);
  registry.Register<ProfileIcon>("ProfileIcon", {Field("PlayerPartList", &ProfileIcon::PlayerPartList),
                                                 Field("IconResourceGroup", &ProfileIcon::IconResourceGroup)});
  // Has no field list: Button is filled in Awake from the component's own object.
  registry.Register<TempOpenProfileWindow>("TempOpenProfileWindow");
  registry.Register<ProfileAchNode>("ProfileAchNode", {Field("AchGrid", &ProfileAchNode::AchGrid),
                                                       Field("IconGrid", &ProfileAchNode::IconGrid),
                                                       Field("AchieveCount", &ProfileAchNode::AchieveCount)});
  using W = ProfileWindow;
  // IsFullScreenWindow belongs to the base class, so its pointer comes from WindowBase.
  registry.Register<W>(
      W::kWindowName,
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("ProfileIcon", &W::ProfileIcon),
       Field("Nickname", &W::Nickname), Field("GoldCount", &W::GoldCount), Field("DiamondCount", &W::DiamondCount),
       Field("AchToggle", &W::AchToggle), Field("AchNode", &W::AchNode), Field("AvatarToggle", &W::AvatarToggle),
       Field("AvatarNode", &W::AvatarNode), Field("CloseButton", &W::CloseButton), Field("BGM", &W::BGM),
       Field("BgSprite", &W::BgSprite), Field("LevelCompletion", &W::LevelCompletion),
       Field("SettingButton", &W::SettingButton), Field("CharaterButton", &W::CharaterButton),
       Field("MainlandNameCheck", &W::MainlandNameCheck)});
}

}  // namespace vh
