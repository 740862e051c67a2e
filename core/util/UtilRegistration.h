#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the random-number manager and the script parameter sets with their editor fields.
void RegisterUtilComponents(engine::Registry& registry);

}  // namespace vh
