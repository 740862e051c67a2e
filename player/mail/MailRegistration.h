/*
 * Declares the call that registers the mail components with a registry.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterMailComponents(engine::Registry& registry);

}  // namespace vh
