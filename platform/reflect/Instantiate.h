#pragma once
// Builds live objects from templates, and copies live objects through the registry. The whole
// tree is built inactive, its fields set and its references bound; only then is it activated,
// so Awake and OnEnable see a complete tree. The copy's root is named "<name>(Clone)".
#include <string_view>

#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"

namespace engine {

class GameObject;

inline constexpr std::string_view kCloneSuffix = "(Clone)";

// The new root, the last child of parent (a root of the current world when null); null
// (logged) when there is no world to make it in.
[[nodiscard]] GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);

// Copies the object, its children and their registered components with their field values.
// References into the copied tree point into the copy; references outside it are kept.
// Components of unregistered types are logged and left out. Null (logged) as above.
[[nodiscard]] GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                        const Registry& registry = Registry::Default());

}  // namespace engine
