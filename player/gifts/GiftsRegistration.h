/*
 * Declares the gifts registration; a forward declaration suffices for the reference.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterGiftsComponents(engine::Registry& registry);

}  // namespace vh
