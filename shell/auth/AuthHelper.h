#pragma once
namespace engine {
class GameObject;
}

namespace vh {

class AuthHelper {
 public:
  // Adds the maker SDK's core and account components to the object.
  static void InitialComponent(engine::GameObject* object);
};

}  // namespace vh
