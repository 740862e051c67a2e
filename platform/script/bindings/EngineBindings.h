#pragma once
// The engine's API as scripts see it: one binding file per area, each a table of functions.

namespace engine {

class LuaDomain;

void OpenClassBinding(LuaDomain& domain);
void OpenDebugBinding(LuaDomain& domain);
void OpenObjectBinding(LuaDomain& domain);
void OpenTimeBinding(LuaDomain& domain);
void OpenWaitBinding(LuaDomain& domain);
void OpenTaskBinding(LuaDomain& domain);

// All of the above, in that order.
void OpenEngineBindings(LuaDomain& domain);

}  // namespace engine
