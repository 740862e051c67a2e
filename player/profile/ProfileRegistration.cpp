#include "player/profile/ProfileRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/profile/ProfileIcon.h"
#include "player/profile/TempOpenProfileWindow.h"

namespace vh {

void RegisterProfileComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<ProfileIcon>("ProfileIcon", {Field("PlayerPartList", &ProfileIcon::PlayerPartList),
                                                 Field("IconResourceGroup", &ProfileIcon::IconResourceGroup)});
  registry.Register<TempOpenProfileWindow>("TempOpenProfileWindow");
}

}  // namespace vh
