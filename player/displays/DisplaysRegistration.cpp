/*
 * Makes the display components known to the registry under string names, along with the fields it
 * may set on them. UpdateItemInt is registered as a record because it is the type of a
 * PlayerDataShow field.
 */
#include "player/displays/DisplaysRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/displays/InvisibleInfiniteAdTicket.h"
#include "player/displays/PlayerDataShow.h"
#include "player/displays/PlayerFrame.h"

namespace vh {

void RegisterPlayerDisplaysComponents(engine::Registry& registry) {
  using engine::Field;
  // PreValue is not listed, as Draw fills it at run time.
  registry.RegisterRecord<PlayerDataShow::UpdateItemInt>(
      "PlayerDataShowItemInt", {Field("Text", &PlayerDataShow::UpdateItemInt::Text),
                                Field("Prefix", &PlayerDataShow::UpdateItemInt::Prefix)});
  registry.Register<PlayerDataShow>("PlayerDataShow", {Field("UpdateTime", &PlayerDataShow::UpdateTime),
                                                       Field("HintFindout", &PlayerDataShow::HintFindout)});
  registry.Register<PlayerFrame>("PlayerFrame", {Field("Frame", &PlayerFrame::Frame)});
  registry.Register<InvisibleInfiniteAdTicket>("InvisibleInfiniteAdTicket");
}

}  // namespace vh
