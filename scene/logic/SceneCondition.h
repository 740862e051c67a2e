#pragma once
// Base of every scene logic: bound to the scene on its own object; set up when created, torn
// down when destroyed.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "scene/root/Scene.h"

namespace vh {

class SceneCondition : public engine::Component {
 public:
  Scene* SceneRoot() const { return mSceneRoot.get(); }

  void Awake() override {
    mSceneRoot = GetComponent<Scene>();
    OnInitial();
  }
  void OnDestroy() override { OnRelease(); }

 protected:
  virtual void OnInitial() = 0;
  virtual void OnRelease() = 0;

 private:
  engine::Ref<Scene> mSceneRoot;
};

}  // namespace vh
