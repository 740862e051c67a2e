#pragma once
// Registers the animator (with its controller written inline as a record), particle systems
// and line renderers with the fields templates set on them.
namespace engine {
class Registry;

void RegisterAnimComponents(Registry& registry);

}  // namespace engine
