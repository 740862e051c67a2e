/*
 * Declares the registration of the rank components, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class Registry;
}

namespace vh {

void RegisterRankComponents(engine::Registry& registry);

}  // namespace vh
