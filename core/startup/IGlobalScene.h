#pragma once
// What the game procedure needs of the scene catalogue (scene core, above the core).
#include <memory>
#include <string>

#include "core/async/WaitForProgressCallback.h"
#include "platform/assets/TemplateAsset.h"

namespace engine {
class GameObject;
}

namespace vh {

class IGlobalScene {
 public:
  using TemplateWait = WaitForProgressCallback<std::shared_ptr<engine::TemplateAsset>>;

  virtual ~IGlobalScene() = default;
  // Ends when bundle group "scenes_global" is loaded; Error is set when the load failed.
  virtual WaitForProgressCallback<std::string> LoadGlobalScene() = 0;
  // The template name of bundle group "scenes_" + groupName; the caller instantiates it.
  virtual TemplateWait CreateSceneObject(const std::string& name, const std::string& groupName) = 0;
  // Parent of the scene-side shared resource holder.
  virtual engine::GameObject* SceneManagerObject() = 0;
};

}  // namespace vh
