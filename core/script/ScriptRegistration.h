#pragma once
// The script host's components with their start-scene and template fields.

namespace engine {
class Registry;
}

namespace vh {

void RegisterScriptComponents(engine::Registry& registry);

}  // namespace vh
