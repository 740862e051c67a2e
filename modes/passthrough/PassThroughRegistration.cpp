/*
 * Enters the pass-through logic in the registry under its type name, with the fields that can be
 * set by name; the strings must keep matching the data that uses them.
 */
#include "modes/passthrough/PassThroughRegistration.h"

#include "modes/passthrough/ScenePassThroughTimeLogic.h"

namespace vh {

void RegisterPassThroughComponents(engine::Registry& registry) {
  using engine::Field;
  using L = ScenePassThroughTimeLogic;
  registry.Register<L>(L::kTypeName, {Field("isConsiderOrder", &L::isConsiderOrder), Field("ShowTime", &L::ShowTime),
                                      Field("StartTime", &L::StartTime), Field("MissionCompleteDelayTime", &L::MissionCompleteDelayTime)});
}

}  // namespace vh
