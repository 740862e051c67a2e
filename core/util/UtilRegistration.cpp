/*
 * Enters two components in the registry under fixed names: the random manager without fields, and
 * the parameter set with its public members.
 */
#include "core/util/UtilRegistration.h"

#include "core/util/GameRandomManager.h"
#include "core/util/ParamsBind.h"
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterUtilComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<GameRandomManager>("GameRandomManager");
  // Each field pairs a text name with a member pointer, so renaming the C++ member alone leaves
  // the registered name unchanged.
  registry.Register<ParamsBind>("ParamsBind", {Field("ParamsName", &ParamsBind::ParamsName),
                                               Field("GameObjectParams", &ParamsBind::GameObjectParams),
                                               Field("StringParams", &ParamsBind::StringParams),
                                               Field("IntParams", &ParamsBind::IntParams),
                                               Field("FloatParams", &ParamsBind::FloatParams),
                                               Field("ColorParams", &ParamsBind::ColorParams)});
}

}  // namespace vh
