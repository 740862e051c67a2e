#pragma once
// The microphone reveal of a screaming run's sub-scene, on its logic object: from the scene's
// start on, loud moments show random actors for a while. Stops the recording when it goes.
#include <any>
#include <vector>

#include "modes/volume/VolumeReveal.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

class Scene;

class VolumePlay : public engine::Component, public VolumeRevealSettings {
 public:
  static constexpr const char* kNoSceneLog = "SceneRoot Can not be null!!";

  void Initial(Scene* sceneRoot);
  void OnDestroy() override;

  int ActorNum() const { return mActorNum; }
  const std::vector<int>& ActiveList() const { return mActiveList; }

 private:
  void OnSceneStart(const std::any&);

  engine::Ref<Scene> mSceneRoot;
  int mActorNum = 0;
  std::vector<int> mActiveList;
};

}  // namespace vh
