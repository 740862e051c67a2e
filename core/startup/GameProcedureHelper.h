#pragma once
#include "core/startup/GameProcedure.h"

namespace vh {

class GameProcedureHelper {
 public:
  // The global object's game procedure, or null when unset.
  static GameProcedure* Get();
};

}  // namespace vh
