#pragma once
// Where the account bridge is chosen, and the SDK components added at start-up.
#include <memory>

namespace engine {
class GameObject;
}

namespace vh {

class AuthManager;
class IAuth;

class AuthHelper {
 public:
  // Adds the maker SDK's core and account components to the object.
  static void InitialComponent(engine::GameObject* object);
  // The only place that chooses the bridge: by the manager's "AuthBridge" value, the live one
  // over the maker's SDK for "Live", else the offline one.
  static std::unique_ptr<IAuth> GetAuth(AuthManager& manager);
};

}  // namespace vh
