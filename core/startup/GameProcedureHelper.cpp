/*
 * Finds the game procedure through the global object, giving null when that object is absent or
 * its component has another type.
 */
#include "core/startup/GameProcedureHelper.h"

#include "core/startup/GlobalObjects.h"

namespace vh {

GameProcedure* GameProcedureHelper::Get() {
  GlobalObjects* global = GlobalObjects::GetSingleton();
  return global ? dynamic_cast<GameProcedure*>(global->GameProcedure.get()) : nullptr;
}

}  // namespace vh
