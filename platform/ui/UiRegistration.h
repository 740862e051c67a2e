#pragma once
namespace engine {
class Registry;

// Registers the toolkit's components with the fields templates set on them.
void RegisterUiComponents(Registry& registry);

}  // namespace engine
