#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the permission managers and the rationale window, and fills the entry windows'
// permission seam.
void RegisterPermissionComponents(engine::Registry& registry);

}  // namespace vh
