#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the flying-comment manager, its layer and its comment.
void RegisterBarrageComponents(engine::Registry& registry);

}  // namespace vh
