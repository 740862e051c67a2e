#pragma once
// What start-up needs of the shell, which sits above the core: the shell registers its
// implementation before the start scene is built.
namespace engine {
class GameObject;
}

namespace vh {

class IPlatformUtil;

class IStartupServices {
 public:
  virtual ~IStartupServices() = default;
  // Adds the maker SDK's core and account components to the global object's object.
  virtual void InitialComponent(engine::GameObject* globalObject) = 0;
  // Adds the platform utility component and returns it.
  virtual IPlatformUtil* AddPlatformUtil(engine::GameObject* globalObject) = 0;

  static void Register(IStartupServices* services);
  static IStartupServices* Get();
};

}  // namespace vh
