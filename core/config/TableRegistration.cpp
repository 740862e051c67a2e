/*
 * Registers each manager type with the registry under a text name equal to its class name.
 */
#include "core/config/TableRegistration.h"

#include "core/config/GameSetting.h"
#include "core/config/TableManager.h"
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterTableComponents(engine::Registry& registry) {
  registry.Register<TableManager>("TableManager");
  registry.Register<GameSetting>("GameSetting");
}

}  // namespace vh
