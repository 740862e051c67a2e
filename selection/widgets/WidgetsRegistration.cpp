/*
 * Gives the registry three component types, each under its class name and with its public data
 * members. Private state such as counts and levels is left out, so the classes alone look after
 * it.
 */
#include "selection/widgets/WidgetsRegistration.h"

#include "platform/reflect/Registry.h"
#include "selection/widgets/MoonList.h"
#include "selection/widgets/SceneWindowMasterIcon.h"
#include "selection/widgets/SceneWindowMasterIconCollection.h"

namespace vh {

void RegisterSelectionWidgetsComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<MoonList>("MoonList", {Field("Moons", &MoonList::Moons), Field("MoonGroup", &MoonList::MoonGroup),
                                           Field("FiveSpacing", &MoonList::FiveSpacing),
                                           Field("ThreeSpacing", &MoonList::ThreeSpacing),
                                           Field("MoonColor", &MoonList::MoonColor)});
  registry.Register<SceneWindowMasterIcon>("SceneWindowMasterIcon", {Field("FrontImage", &SceneWindowMasterIcon::FrontImage),
                                                                     Field("BackImage", &SceneWindowMasterIcon::BackImage)});
  // TweenFactor here is the member, although its type bears the same name;
  // SceneWindowMasterIconCollection::Awake binds its handler to it.
  registry.Register<SceneWindowMasterIconCollection>(
      "SceneWindowMasterIconCollection",
      {Field("MasterIcons", &SceneWindowMasterIconCollection::MasterIcons),
       Field("TweenFactor", &SceneWindowMasterIconCollection::TweenFactor)});
}

}  // namespace vh
