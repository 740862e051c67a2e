#pragma once
// A place of a find-by-word scene where a picture of one of the listed kinds may appear; it makes
// and holds that picture's actor.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

class Actor;
class Scene;

class SceneTextMark : public engine::Component {
 public:
  static constexpr const char* kActorTemplate = "actor_endless";
  static constexpr const char* kActorGroup = "scenes_global";

  std::vector<std::string> ImageNameList;
  engine::Ref<vh::Actor> Actor;
  int TextId = 0;
  std::string ClassName;

  bool Initialled() const { return static_cast<bool>(mSceneRoot); }
  // False when the mark was used already (or the picture actor could not be made).
  bool Initial(Scene* scene, const std::string& pictureName, int textId, const std::string& kind);
  void RemoveActor();

 private:
  engine::Ref<Scene> mSceneRoot;
};

}  // namespace vh
