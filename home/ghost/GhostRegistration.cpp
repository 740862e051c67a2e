/*
 * Registers the home ghost and the component for clicks that find one, each with its fields under
 * text names.
 */
#include "home/ghost/GhostRegistration.h"

#include "home/ghost/HomeGhost.h"
#include "home/ghost/HomeGhostFoundClick.h"
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterHomeGhostComponents(engine::Registry& registry) {
  using engine::Field;
  // Item and Award are separate fields: Item is the image given the product icon, while Award is
  // the object shown when a period has ended and hidden during the countdown.
  registry.Register<HomeGhost>(
      "HomeGhost", {Field("CompleteButton", &HomeGhost::CompleteButton), Field("CountdownText", &HomeGhost::CountdownText),
                    Field("CountDown", &HomeGhost::CountDown), Field("Icon", &HomeGhost::Icon), Field("Item", &HomeGhost::Item),
                    Field("Award", &HomeGhost::Award), Field("GhostId", &HomeGhost::GhostId)});
  registry.Register<HomeGhostFoundClick>("HomeGhostFoundClick",
                                         {Field("GhostId", &HomeGhostFoundClick::GhostId), Field("block", &HomeGhostFoundClick::block),
                                          Field("ClickCount", &HomeGhostFoundClick::ClickCount)});
}

}  // namespace vh
