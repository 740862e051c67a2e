#pragma once
// A registered component type: its name, editor-set fields and a factory that adds it to an
// object with the right update flags.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/reflect/FieldInfo.h"

namespace engine {

class Component;
class GameObject;

struct ComponentType {
  std::string name;
  std::type_index type;
  std::vector<FieldInfo> fields;
  std::function<std::unique_ptr<Component>()> create;
  // The component as the void* its fields expect (a pointer to the registered type).
  std::function<void*(Component*)> fieldOwner;
  bool wantsUpdate = false;
  bool wantsLateUpdate = false;

  const FieldInfo* FindField(std::string_view fieldName) const;
  // Made with its defaults and attached (Awake runs now if the object is active).
  Component* AddTo(GameObject& object) const;
};

}  // namespace engine
