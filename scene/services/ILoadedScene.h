#pragma once
// What a switch target needs of the scene root component on a loaded scene object. The scene
// root implements it; a template whose root has none cannot be played.
#include <memory>

namespace vh {

class SceneData;
class SceneInfo;

class ILoadedScene {
 public:
  virtual ~ILoadedScene() = default;
  // Binds the row and the record and announces the scene; once, right after the object is made.
  virtual void SceneInitial(std::shared_ptr<const SceneInfo> info, SceneData* data) = 0;
  // Starts the scene (the post-load step of the switch).
  virtual void Do() = 0;
  // Releases the HUD and the music before the object is destroyed.
  virtual void Release() = 0;
};

}  // namespace vh
