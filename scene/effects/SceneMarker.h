#pragma once
// A marker on an actor of a scene: removed at the next actor tap of its scene, after a delay
// of game time, or by whoever destroys it; it holds only weak handles, so it may outlive its
// scene's parts or die with them.
#include <any>
#include <string>

#include "core/events/EventCallback.h"
#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace vh {

class Scene;

class SceneMarker : public engine::Component {
 public:
  // Free text for the logics: the marked actor's Name.
  const std::string& UserData() const { return mUserData; }
  void UserData(std::string value) { mUserData = std::move(value); }
  Scene* MarkerScene() const { return mScene.get(); }

  void SetDestroyByActorClick();
  void SetDelayDestroy(float seconds);

  void OnDestroy() override;

 protected:
  engine::Ref<Scene> mScene;

 private:
  void OnActorClick(const std::any& data);
  void StopListening();
  engine::Task DelayDestroy(float seconds);

  std::string mUserData;
  bool mListening = false;
};

}  // namespace vh
