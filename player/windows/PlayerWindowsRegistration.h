#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the shortage and save-conflict windows.
void RegisterPlayerWindowsComponents(engine::Registry& registry);

}  // namespace vh
