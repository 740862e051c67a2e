/*
 * Runs the six area openers on one domain; objects and tasks both register under "engine".
 */
#include "platform/script/bindings/EngineBindings.h"

namespace engine {

void OpenEngineBindings(LuaDomain& domain) {
  OpenClassBinding(domain);
  OpenDebugBinding(domain);
  OpenObjectBinding(domain);
  OpenTimeBinding(domain);
  OpenWaitBinding(domain);
  OpenTaskBinding(domain);
}

}  // namespace engine
