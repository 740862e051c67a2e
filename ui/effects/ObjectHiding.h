#pragma once
// How the life components hide an object: either switch every behaviour on it off and keep
// the object active, or make the object inactive.
namespace engine {
class GameObject;
}

namespace vh {

void HideObject(engine::GameObject& object, bool onlyBehaviour);

}  // namespace vh
