/*
 * Describes the adventure logic to the registry, so its settings can be filled by field name. The
 * prop record is entered first and the logic second, whose PropParams member is of that record
 * type.
 */
#include "modes/adventure/AdventureRegistration.h"

#include "modes/adventure/SceneAdventureTimeLogic.h"

namespace vh {

void RegisterAdventureComponents(engine::Registry& registry) {
  using engine::Field;
  using L = SceneAdventureTimeLogic;
  using P = L::GamePropParams;
  registry.RegisterRecord<P>("GamePropParams", {Field("HalfNodes", &P::HalfNodes), Field("FreezeNodes", &P::FreezeNodes),
                                                Field("BiggerNodes", &P::BiggerNodes)});
  registry.Register<L>(L::kTypeName, {Field("isConsiderOrder", &L::isConsiderOrder), Field("PropParams", &L::PropParams),
                                      Field("ShowTime", &L::ShowTime), Field("StartTime", &L::StartTime),
                                      Field("MissionCompleteDelayTime", &L::MissionCompleteDelayTime)});
}

}  // namespace vh
