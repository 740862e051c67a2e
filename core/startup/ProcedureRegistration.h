#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the two start-up procedures and the shared resource holder with its records.
void RegisterProcedureComponents(engine::Registry& registry);

}  // namespace vh
