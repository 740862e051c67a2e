#pragma once
// Registers the tween package's components with the fields templates set on them. It lives
// here rather than in the tween package because the registry itself depends on that package.
namespace engine {
class Registry;

void RegisterTweenComponents(Registry& registry);

}  // namespace engine
