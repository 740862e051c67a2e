#pragma once
namespace engine {
class LuaDomain;
}

namespace vh {

// Window stacks, windows and their events as scripts see them.
void OpenWindowBinding(engine::LuaDomain& domain);

}  // namespace vh
