#pragma once
// The window layer as the suites that open windows set it up.
namespace engine {
class GameObject;
class Registry;
}  // namespace engine

namespace vh {
class ResourceManager;
class WindowManager;
}  // namespace vh

namespace vhtest {

// Registers the window components and every component their templates are built from.
void RegisterWindowLayer(engine::Registry& registry);

struct WindowLayer {
  vh::ResourceManager* resources = nullptr;
  vh::WindowManager* windows = nullptr;
};

// A resource manager and a window manager on `host`, both started, with the three window roots
// stretched over `canvas` as the start scene has them.
WindowLayer StartWindowLayer(engine::GameObject* host, engine::GameObject* canvas);

}  // namespace vhtest
